#pragma once
// The cross-promotion protocol the game carries but does not drive: its
// configuration asset and the records of its JSON messages (field names are
// the message keys). Nothing builds, sends or reads them yet.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Zembrio::Orvelle {

// Held by the facade. The key and secret ship empty: they are set in the
// build's own asset and never written to a log (Describe() says only whether they are set).
struct CrossPromotionConfig {
  std::string API_KEY;
  std::string API_SECRET;
  int BUILD = 0;

  std::string Describe() const;
};

struct CrossPromotionActionMeta {
  std::string udid;
  std::string platform;
  std::string advertising_id;
  std::string bundle_id;
  int session_id = 0;
  std::string sdk_version;
  std::string os_version;
  std::string device;
  std::string connection_type;
  std::string app_version;
  int app_build = 0;
  std::string engine_version;
  std::int64_t client_ts = 0;

  void SetValues(int sessionId, std::string connectionType, std::int64_t clientTs) {
    session_id = sessionId;
    connection_type = std::move(connectionType);
    client_ts = clientTs;
  }
};

struct CrossPromotionActionStrategy {
  std::string id;
  std::string version;
  void SetData(std::string newId, std::string newVersion) {
    id = std::move(newId);
    version = std::move(newVersion);
  }
};

struct CrossPromotionActionCampaign {
  std::string id;
  std::string version;
  void SetData(std::string newId, std::string newVersion) {
    id = std::move(newId);
    version = std::move(newVersion);
  }
};

struct CrossPromotionActionPlacement {
  std::string placement_type;
};

struct CrossPromotionActionData {
  std::string req_id;
  CrossPromotionActionStrategy strategy;
  CrossPromotionActionCampaign campaign;
};

struct CrossPromotionAction {
  std::string type;
  CrossPromotionActionMeta meta;
};

struct CrossPromotionRequestAction : CrossPromotionAction {
  CrossPromotionActionPlacement placement;
};

struct CrossPromotionClickAction : CrossPromotionAction {
  CrossPromotionActionData data;
};

struct CrossPromotionResponseProject {
  std::string store_url;
  std::string bundle_id;
};

struct CrossPromotionResponseCampaign {
  std::string id;
  std::string version;
  std::string image_url;
};

struct CrossPromotionResponseStrategy {
  std::string id;
  std::string version;
};

struct CrossPromotionResponse {
  std::string status;
  std::string req_id;
};

struct CrossPromotionFillResponse : CrossPromotionResponse {
  CrossPromotionResponseProject project;
  CrossPromotionResponseCampaign campaign;
  CrossPromotionResponseStrategy strategy;
};

struct CrossPromotionErrorResponse : CrossPromotionResponse {
  std::string code;
  std::string message;
};

struct CrossPromotionResult {
  std::vector<std::uint8_t> texture;  // the campaign image's bytes
  CrossPromotionFillResponse response;
  bool showed = false;
};

}  // namespace Zembrio::Orvelle
