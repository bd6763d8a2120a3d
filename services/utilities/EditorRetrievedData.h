#pragma once
// Configuration asset that the build tooling writes the build number into;
// -1 until it has.
namespace Zembrio::Orvelle {

class EditorRetrievedData {
 public:
  int BuildNumber() const { return _buildNumber; }
  // Build tooling only.
  void SetBuildNumber(int buildNumber) { _buildNumber = buildNumber; }

 private:
  int _buildNumber = -1;
};

}  // namespace Zembrio::Orvelle
