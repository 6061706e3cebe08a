/*
 * Builds a small live scene in which effects can be played, timed and followed between the pool
 * and the game field. The constructor registers templates and loads sprites first, then creates
 * the managers and steps once, so tests start with a running scene. Tests then call the effect
 * factory, advance the harness and ask whether the object is handed out or back in the pool.
 */
#pragma once

#include "game/ability/EffectManager.h"
#include "game/ability/EffectTemplateTypes.h"
#include "game/board/ItemManager.h"
#include "game/core/CoreTemplateTypes.h"
#include "game/match/MatchManager.h"
#include "game/core/ObjectPool.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FrameCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// A scene with the pool, a shifted game field, the effect factory and the effect sprites,
// seen by a board camera; the match controller owns the field, the piece factory the tints.
class EffectFixture : public ::testing::Test {
protected:
    static constexpr float kPitch = 0.72f;

    explicit EffectFixture(int width = 360, int height = 360, float orthoSize = 1.8f)
        : harness(width, height), capture(harness)
    {
        // Registration comes before the managers and the first step, since the default bursts are
        // already pooled from their template when the constructor ends.
        RegisterCoreTemplateTypes();
        RegisterEffectTemplateTypes();
        LoadEffectAtlas();
        harness.AddCamera("Camera", 0, orthoSize, {0, 0, -10});
        pool = &harness.Create("Pool").AddComponent<ObjectPool>();
        field = &harness.Create("Field");
        // The offset exposes mixed-up world and local positions: an effect placed at local x 0.72
        // would show up at world x 0.82.
        field->GetTransform().SetLocalPosition({0.1f, -0.2f, 0});
        match = &harness.Create("Match").AddComponent<MatchManager>();
        match->m_gameField = field;
        items = &harness.Create("Items").AddComponent<ItemManager>();
        effects = &harness.Create("Effects").AddComponent<EffectManager>();
        harness.Step();
    }

    // The piece factory's tint of a colour.
    engine::Color Tint(ColorType c) const { return items->GetColor(c); }

    void LoadEffectAtlas()
    {
        namespace fs = std::filesystem;
        // Resolved from the test data folder, two levels up. A missing folder makes
        // directory_iterator throw, so the test fails in setup.
        const fs::path folder =
            (fs::path(THREEMATCH_TEST_DATA) / ".." / ".." / "assets" / "atlases" / "effect").lexically_normal();
        std::vector<std::pair<std::string, std::string>> sprites;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".svg")
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            // A sprite is named by its file name without the extension, so ring.svg becomes
            // "ring".
            sprites.emplace_back(entry.path().stem().string(), text.str());
        }
        capture.AddAtlas("effect", sprites);
    }

    // True while the object is handed out (active, under the field).
    bool HandedOut(const engine::Object& object) const { return object.ActiveSelf() && object.Parent() == field; }
    // Not the opposite of HandedOut: an active effect parented to a piece, as the butterfly's is,
    // satisfies neither.
    bool InPool(const engine::Object& object) const { return !object.ActiveSelf() && object.Parent() == &pool->GetObject(); }

    // Must stay declared before capture, which is constructed from it and has to be destroyed
    // first.
    EngineHarness harness;
    FrameCapture capture;
    ObjectPool* pool = nullptr;
    engine::Object* field = nullptr;
    MatchManager* match = nullptr;
    ItemManager* items = nullptr;
    EffectManager* effects = nullptr;
};
