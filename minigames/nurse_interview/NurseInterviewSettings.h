#pragma once
// Every tuning value of the interview in one place: the answer buttons on the
// game's canvas, the nurse's walk and text bubble, and each level's phases with
// their lines and moods.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/ManagerStyles.h"
#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/Math.h"

namespace MiniGames::NurseInterview_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace NurseInterviewNames {
inline constexpr std::string_view Root = "NurseInterview";
inline constexpr std::string_view Camera = "NurseInterviewCamera";
inline constexpr std::string_view Canvas = "NurseInterviewCanvas";
inline constexpr std::string_view ButtonsParent = "AnswerButtons";
inline constexpr std::string_view ButtonPrefix = "AnswerButton";  // AnswerButton0, AnswerButton1, ...
inline constexpr std::string_view ButtonLabel = "Label";
inline constexpr std::string_view Nurse = "Nurse";
inline constexpr std::string_view TextBubble = "TextBubble";
inline constexpr std::string_view NurseText = "NurseText";
}  // namespace NurseInterviewNames

namespace NurseInterviewScripts {

// One answer button's lines: the doctor's on the button, the nurse's reply in her bubble.
struct ButtonInfo {
  std::string doctorQuestion;
  std::string nurseAnswer;
  bool isHappy = false;  // in the last phase: how the nurse ends
};

struct NurseSettings {
  float _textWaitTime = 1.2f;  // seconds the bubble stays open
  engine::Vector3 _initPosition{0.0f, 0.0f, 0.0f};
  float _initTime = 1.5f;  // the walk-in
};

}  // namespace NurseInterviewScripts

struct NurseLevelSettings {
  std::string id;  // the level identifier this interview is played for
  engine::Vector3 nurseStart{-2.4f, 0.0f, 0.0f};
  NurseInterviewScripts::NurseSettings nurse{};
  std::string greeting;
  // The phases in play order: one line per answer button each.
  std::vector<std::vector<NurseInterviewScripts::ButtonInfo>> phases;
};

struct NurseInterviewSettings {
  int endGameScore = 100;
  Common::MiniGameFlags flags{};

  // --- layout. World units: the nurse stands at the origin, the camera looks along +z. ---
  Common::GameCameraSettings camera{.position = {0.0f, 1.2f, -4.0f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.01f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 11};
  float clipLength = 1.0f;
  engine::Vector3 bubbleOffset{0.7f, 2.1f, 0.0f};  // from the nurse
  engine::Vector2 bubbleSize{320.0f, 140.0f};      // canvas units
  float bubbleScale = 0.005f;                      // world units per canvas unit

  // The answer buttons, stacked in the lower part of the screen, clear of the game panel; the first on top.
  int buttonCount = 3;
  engine::Vector2 buttonSize{900.0f, 150.0f};
  float buttonSpacing = 30.0f;
  float buttonsBottom = 120.0f;  // pixels above the bottom edge

  std::vector<NurseLevelSettings> levels{
      {.id = "AAa",
       .greeting = "Good morning, doctor! I'm here for the interview.",
       .phases = {{{"Tell me about yourself.", "Five years on the emergency ward!", false},
                   {"Why do you want this job?", "I love helping patients feel better.", false},
                   {"Can you start tomorrow?", "Tomorrow? Well... I'll do my best!", false}},
                  {{"How do you handle stress?", "A deep breath, and I keep going.", false},
                   {"Do you like night shifts?", "With plenty of coffee, yes!", false},
                   {"What is your biggest weakness?", "I care a little too much.", false}},
                  {{"<b>You're hired!</b>", "", true},
                   {"We'll call you back.", "", false},
                   {"Welcome to the team!", "", true}}}},
      {.id = "AAb",
       .nurseStart = {2.4f, 0.0f, 0.0f},
       .nurse = {._textWaitTime = 1.0f},
       .greeting = "Hello! Is this the night-shift interview?",
       .phases = {{{"It is. Are you a night owl?", "I sleep all day, so yes!", false},
                   {"Have you worked nights before?", "Three years in intensive care.", false},
                   {"Can you stay awake?", "I've never missed a call.", false}},
                  {{"A patient calls at 3 a.m. What do you do?", "I go to them at once.", false},
                   {"How do you keep calm?", "Quiet music and a steady hand.", false},
                   {"What if the doctor is asleep?", "I wake them, politely.", false}},
                  {{"How many beds can you watch?", "Twenty, if the ward is calm.", false},
                   {"Do you bring your own snacks?", "Always, and enough to share.", false},
                   {"Can you work weekends?", "Every other one.", false}},
                  {{"The night is yours!", "", true},
                   {"Try the day shift instead.", "", false},
                   {"Sorry, the post is taken.", "", false}}}},
      {.id = "AAc",
       .nurse = {._textWaitTime = 1.4f, ._initTime = 1.2f},
       .greeting = "Hi! I'd like to assist in surgery.",
       .phases = {{{"Name three scalpels.", "Ten, eleven and fifteen!", false},
                   {"Do you faint at blood?", "Not once in my life.", false},
                   {"Why surgery?", "Every second counts there.", false}},
                  {{"We operate at dawn. See you there!", "", true},
                   {"You are not ready yet.", "", false},
                   {"Come back after more training.", "", false}}}},
  };
};

}  // namespace MiniGames::NurseInterview_Minigame
