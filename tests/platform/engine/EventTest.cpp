/*
 * Pins down the rules of the event types: handlers run in the order added, may be added twice, and
 * can be removed by identity or by token. A raise works on the list as it stood at its start, and
 * handlers tied to a component go away with it. LatchedEvent and ConcurrentEvent are checked for
 * late subscribers and for use from several threads.
 */
#include "platform/engine/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/World.h"

using namespace engine;

namespace {

struct Listener {
  std::vector<std::string>* log;
  std::string name;
  void OnValue(int v) { log->push_back(name + std::to_string(v)); }
};

struct ListeningComponent : Component {
  std::vector<int>* seen = nullptr;
  void OnValue(int v) { seen->push_back(v); }
};

}  // namespace

TEST(Event, HandlersRunInOrderAddedAndTheSameHandlerMayBeAddedTwice) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  Event<int> e;
  e.Add(&a, &Listener::OnValue);
  e.Add(&b, &Listener::OnValue);
  e.Add(&a, &Listener::OnValue);
  e.Raise(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1"}));
}

TEST(Event, RemovalByIdentityTakesTheLastMatch) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  Event<int> e;
  e.Add(&a, &Listener::OnValue);
  e.Add(&b, &Listener::OnValue);
  e.Add(&a, &Listener::OnValue);
  e.Add(&b, &Listener::OnValue);
  // The list is a, b, a, b; taking out the last a leaves a, b, b. Removing the first match would
  // have left b, a, b.
  e.Remove(&a, &Listener::OnValue);
  e.Raise(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2", "b2"}));
  e.Remove(&a, &Listener::OnValue);
  e.Remove(&a, &Listener::OnValue);  // nothing left to remove: harmless
  log.clear();
  e.Raise(3);
  EXPECT_EQ(log, (std::vector<std::string>{"b3", "b3"}));
}

TEST(Event, RaiseRunsOverTheListAsItWasWhenTheRaiseBegan) {
  Event<> e;
  std::vector<std::string> log;
  // Captured by reference and filled in below, before the first raise, so the first handler
  // removes a valid token.
  EventToken second;
  e.Add([&] {
    log.push_back("first");
    e.Remove(second);                             // removed during the raise: still called in it
    e.Add([&] { log.push_back("added-late"); });  // added during the raise: not called in it
  });
  second = e.Add([&] { log.push_back("second"); });
  e.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  log.clear();
  e.Raise();
  // The first handler adds another late handler in this raise too, yet the list shows one call:
  // that of the handler added in the raise before.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "added-late"}));
}

TEST(Event, RaisingWithNoHandlerDoesNothingAndTokensRemoveLambdas) {
  Event<int> e;
  e.Raise(1);
  int calls = 0;
  auto t = e.Add([&](int) { ++calls; });
  e.Raise(1);
  e.Remove(t);
  e.Raise(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(e.HasHandlers());
}

TEST(Event, HandlersOfDestroyedComponentsAreDropped) {
  World world;
  std::vector<int> seen;
  auto& go = world.CreateObject("listener");
  auto& c = go.AddComponent<ListeningComponent>();
  c.seen = &seen;
  Event<int> e;
  e.Add(&c, &ListeningComponent::OnValue);
  int lambdaCalls = 0;
  // Passing the component along ties the lambda to its lifetime, so it is dropped like the member
  // function handler.
  e.Add(&c, [&](int) { ++lambdaCalls; });
  e.Raise(1);
  world.Destroy(&go);
  e.Raise(2);  // still alive until the end of the frame
  world.Step(0.02f);
  e.Raise(3);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(lambdaCalls, 2);
  // Both handlers have left the list, not merely been skipped.
  EXPECT_EQ(e.Count(), 0u);
}

int g_freeCalls = 0;
void FreeHandler(int) { ++g_freeCalls; }

TEST(Event, FreeFunctionsAndCapturelessLambdasBothWork) {
  // The argument is a reference, so the handler changes the caller's variable from 0 to 1.
  Event<int&> e;
  int seen = 0;
  e.Add([](int& v) { v += 1; });
  e.Raise(seen);
  EXPECT_EQ(seen, 1);
  Event<int> f;
  f.Add(&FreeHandler);
  f.Add(&FreeHandler);
  // Removes one of the two registrations, so the raise calls the function once.
  f.Remove(&FreeHandler);
  f.Raise(0);
  EXPECT_EQ(g_freeCalls, 1);
}

TEST(Event, LatchedEventCallsALateSubscriberAtOnce) {
  LatchedEvent<> e;
  int early = 0, late = 0;
  e.Add([&] { ++early; });
  e.Raise();
  e.Add([&] { ++late; });
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 1);
  EXPECT_EQ(e.Count(), 1u);  // the late one was called, not stored
}

TEST(Event, ConcurrentEventAcceptsHandlersFromManyThreads) {
  ConcurrentEvent<int> e;
  std::atomic<int> sum{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 100; ++i) {
        auto token = e.Add([&](int v) { sum += v; });
        e.Raise(1);
        e.Remove(token);
      }
    });
  for (auto& t : threads) t.join();
  // Four threads raise 100 times each and every raise reaches at least the thread's own handler,
  // giving 400. Handlers of other threads may be registered at that moment and push the sum
  // higher, so no exact value can be expected.
  EXPECT_GE(sum.load(), 400);
  EXPECT_EQ(e.Count(), 0u);
}
