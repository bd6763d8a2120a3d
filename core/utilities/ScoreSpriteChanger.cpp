/*
 * Reads the money-or-experience flag once per call and gives the live images of both lists the
 * matching sprite; Start makes the first call, and a later configuration change needs another.
 */
#include "core/utilities/ScoreSpriteChanger.h"

#include "core/config/GameConfig.h"

namespace MiniGameSystemData::Scripts::Managers {

void ScoreSpriteChanger::SetScoreImagesFromConfig() {
  const bool xp = MiniGameSystem::GameData::GameConfig::UseXpForMoney();
  for (const auto& image : _iconImages)
    if (engine::Image* i = image.Get()) i->sprite = xp ? _xpIconSprite : _moneyIconSprite;
  for (const auto& image : _particleImages)
    if (engine::Image* i = image.Get()) i->sprite = xp ? _xpParticleSprite : _moneyParticleSprite;
}

}  // namespace MiniGameSystemData::Scripts::Managers
