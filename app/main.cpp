/*
 * Runs the game unless parsing the options yields an exit code.
 */
#include "app/AppOptions.h"
#include "app/Game.h"

int main(int argc, char** argv) {
  clinic::AppOptions options;
  if (auto exit = clinic::ParseOptions(argc, argv, options)) return *exit;
  return clinic::RunGame(options);
}
