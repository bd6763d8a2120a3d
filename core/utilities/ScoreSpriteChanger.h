#pragma once
// Shows the money icons as experience icons when the configuration says that money
// is shown as experience.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

namespace MiniGameSystemData::Scripts::Managers {

class ScoreSpriteChanger : public engine::Component {
 public:
  void Start() override { SetScoreImagesFromConfig(); }
  void SetScoreImagesFromConfig();

  // Set with the scene (sprite ids).
  std::string _moneyIconSprite;
  std::string _moneyParticleSprite;
  std::string _xpIconSprite;
  std::string _xpParticleSprite;
  std::vector<engine::Weak<engine::Image>> _particleImages;
  std::vector<engine::Weak<engine::Image>> _iconImages;
};

}  // namespace MiniGameSystemData::Scripts::Managers
