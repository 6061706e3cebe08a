#pragma once

#include "game/core/BoardEnums.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
class TemplateFields;
}

class GhostEffect;
class MatchManager;
class ItemEffect;
class ParticleManager;
class RainbowConvertEffect;
class SignEffect;
class TwinLineEffect;

// The one factory of board effects: each call takes an instance of its template from the
// pool under the game field and starts it; the effect goes back to the pool by itself.
class EffectManager : public engine::Component {
public:
    // The factory of the scene, or none before one is created.
    static EffectManager* Instance();

    // Template paths, one per kind of effect.
    std::string PF_DefaultEffect = "effect/DefaultEffect";
    std::string PF_DefaultPiece = "effect/DefaultPiece";
    std::string PF_BombEffect = "effect/BombEffect";
    std::string PF_BombBigEffect = "effect/BombBigEffect";
    std::string PF_SpiralEffect = "effect/SpiralEffect";
    std::string PF_DonutEffect = "effect/DonutEffect";
    std::string PF_TimeBombEffect = "effect/TimeBombEffect";
    std::string PF_CashItemEffect = "effect/CashItemEffect";
    std::string PF_RainbowConvertEffect = "effect/RainbowConvertEffect";
    std::string PF_GhostEffect = "effect/GhostEffect";
    std::string PF_SmokeEffect = "effect/SmokeEffect";
    std::string PF_ButterflyEffect = "effect/ButterflyEffect";
    std::string PF_WaferEffect = "effect/WaferEffect";
    std::string PF_BreadEffect = "effect/BreadEffect";
    std::string PF_LollyCageEffect = "effect/LollyCageEffect";
    std::string PF_IceCageEffect = "effect/IceCageEffect";
    std::string PF_IceCreamEffect = "effect/IceCreamEffect";
    std::string PF_CakeEffect = "effect/CakeEffect";
    std::string PF_JamEffect = "effect/JamEffect";
    std::string PF_CrackerEffect = "effect/CrackerEffect";
    std::string PF_BottleEffect = "effect/BottleEffect";
    std::string PF_BottleShine = "effect/BottleShine";
    std::string PF_MagicColorEffect = "effect/MagicColorEffect";
    std::string PF_S_TreeEffect = "effect/S_TreeEffect";
    std::string PF_JewelTreeEffect = "effect/JewelTreeEffect";
    std::string PF_SteleHideEffect = "effect/SteleHideEffect";
    std::string PF_TwinLineEffect = "effect/TwinLineEffect";
    std::string PF_ItemChangeEffect = "effect/ItemChangeEffect";
    std::string PF_BonusItemChangeEffect = "effect/BonusItemChangeEffect";
    std::string PF_SignEffect = "effect/SignEffect";
    std::string PF_BigBrustEffect = "effect/BigBrustEffect";
    std::string PF_RainbowBigBrustEffect = "effect/RainbowBigBrustEffect";
    std::string PF_ItemSpecialEffect = "effect/ItemSpecialEffect";

    // Default bursts made before the first frame.
    static constexpr int kDefaultEffectPool = 50;

    void Load(const engine::TemplateFields& fields) override;

    // The match controller, cached before the first frame.
    MatchManager* matchMgr = nullptr;

    // The parent of every effect handed out: the match controller's game field.
    engine::Object* GameField();

    // Tint of a piece colour from the piece factory (white without one).
    static engine::Color PieceColor(ColorType color);

    // A default burst for the caller to run.
    ItemEffect* GetDefaultEffect();
    // The burst of a normal piece, its bits in the piece's colour.
    ParticleManager* PieceEffect(const engine::Vec3& pos, ColorType color);
    // A bomb's blast tinted with a colour.
    ParticleManager* BombEffect(const engine::Vec3& pos, const engine::Color& color);
    // The big blast, in its own colours or one colour per system in turn.
    ParticleManager* BombBigEffect(const engine::Vec3& pos);
    ParticleManager* BombBigEffect(const engine::Vec3& pos, const std::vector<engine::Color>& colors);
    ParticleManager* SpiralEffect(const engine::Vec3& pos);
    ParticleManager* DonutEffect(const engine::Vec3& pos);
    ParticleManager* TimeBombEffect(const engine::Vec3& pos, int index);
    // A booster's sparkle at the given z.
    ParticleManager* CashItemEffect(const engine::Vec3& pos, const engine::Color& color);
    // A lightning line for the caller to set up.
    RainbowConvertEffect* GetRainbowConvertEffect();
    // A ghost flight for the caller to set up.
    GhostEffect* GetGhostEffect();
    ParticleManager* SmokeEffect(const engine::Vec3& pos);
    // Twinkles in the piece colour that follow an object.
    ParticleManager* ButterflyEffect(engine::Object* parent, ColorType color);
    // Panel breaks; index picks the sheet frames (layers left, or colour - 1).
    ParticleManager* WaferEffect(const engine::Vec3& pos, int index);
    ParticleManager* BreadEffect(const engine::Vec3& pos, int index);
    ParticleManager* LollyCageEffect(const engine::Vec3& pos, int index);
    ParticleManager* IceCageEffect(const engine::Vec3& pos, int index);
    ParticleManager* IceCreamEffect(const engine::Vec3& pos, int index);
    ParticleManager* CakeEffect(const engine::Vec3& pos, int index);
    ParticleManager* JamEffect(const engine::Vec3& pos);
    ParticleManager* CrackerEffect(const engine::Vec3& pos, int index);
    ParticleManager* BottleEffect(const engine::Vec3& pos);
    // A sparkle the caller attaches to the flying key.
    ParticleManager* BottleShine(const engine::Vec3& pos);
    ParticleManager* MagicColorEffect(const engine::Vec3& pos);
    ParticleManager* S_TreeEffect(const engine::Vec3& pos, int index);
    ParticleManager* JewelTreeEffect(const engine::Vec3& pos);
    ParticleManager* SteleHideEffect(const engine::Vec3& pos, int index);
    // A line-piece beam for the caller to start.
    TwinLineEffect* GetTwinLineEffect();
    // A piece turned into another.
    ParticleManager* ItemChangeEffect(const engine::Vec3& pos);
    ParticleManager* BonusItemChangeEffect(const engine::Vec3& pos);
    // Flashes a copy of a sprite over it for a time.
    ::SignEffect* SignEffect(engine::SpriteRenderer* spr, float time);
    ParticleManager* BigBrustEffect(const engine::Vec3& pos);
    ParticleManager* RainbowBigBrustEffect(const engine::Vec3& pos);
    // The glow of a special piece being made, at the given z.
    ParticleManager* ItemSpecialEffect(const engine::Vec3& pos);

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnRelease() override;

private:
    engine::Object* Take(const std::string& path);
    template <class T>
    T* Take(const std::string& path);
    ParticleManager* PlayIndex(const std::string& path, const engine::Vec3& pos, int index, float z);
    ParticleManager* PlayTint(const std::string& path, const engine::Vec3& pos, const engine::Color& color, float z);

    static inline EffectManager* s_Instance = nullptr;
};
