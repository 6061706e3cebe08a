/*
 * Plays the game's visual effects on a dark background, saves a picture of each scene and checks
 * that pixels lit up where they should. The fixture fixes a simple scale between world units and
 * pixels, so one grid cell serves both as the place of an effect and as the square of pixels to
 * sample. Each test starts its effects, advances the clock to a moment when they are still
 * playing, saves the frame and then samples it. The checks are loose brightness and colour
 * thresholds, not comparisons with a stored picture.
 */
#include "tests/game/ability/EffectFixture.h"

#include "game/ability/GhostEffect.h"
#include "game/ability/ItemEffect.h"
#include "game/ability/ParticleManager.h"
#include "game/ability/RainbowConvertEffect.h"
#include "game/ability/SignEffect.h"
#include "game/ability/TwinLineEffect.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

#include <functional>

using engine::Vec3;

namespace {

// Four columns of 1.8 make 7.2 units and three rows make 5.4, which at 100 pixels per unit fills
// the 720 x 540 frame exactly.
constexpr float kSpacing = 1.8f;

// A 4 x 3 grid of 1.8-unit cells on a dark board colour, 100 pixels per unit.
class EffectScreenshot : public EffectFixture {
protected:
    // 2.7 is half the view height in world units: 540 pixels over 5.4 units give the scale that
    // LitIn has written into it, so frame size, this value and LitIn must change together.
    EffectScreenshot() : EffectFixture(720, 540, 2.7f)
    {
        capture.Renderer().SetClearColor({0.09f, 0.07f, 0.16f, 1});
        // Pieces are placed in the field's local space while effects get the same numbers
        // directly, so the field sits at the origin to make the two agree.
        field->GetTransform().SetLocalPosition({0, 0, 0});
        LoadBoardPieces();
    }

    // Piece later looks these sprites up by number, as item_01 to item_06. A file that does not
    // open still adds its name, with empty text.
    void LoadBoardPieces()
    {
        namespace fs = std::filesystem;
        // lexically_normal folds the ".." parts as text, without looking at the disk.
        const fs::path folder =
            (fs::path(THREEMATCH_TEST_DATA) / ".." / ".." / "assets" / "atlases" / "board").lexically_normal();
        std::vector<std::pair<std::string, std::string>> sprites;
        for (int i = 1; i <= 6; ++i) {
            const std::string name = "item_0" + std::to_string(i);
            std::ifstream in(folder / (name + ".svg"), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            sprites.emplace_back(name, text.str());
        }
        capture.AddAtlas("board", sprites);
    }

    // Centre of grid cell (column, row), rows growing downward.
    static Vec3 Cell(int column, int row) { return {(column - 1.5f) * kSpacing, (1 - row) * kSpacing, 0}; }

    // The colour is the number in the sprite name, so 5 shows item_05; only 1 to 6 are in the
    // atlas.
    engine::Object& Piece(const Vec3& at, int colour)
    {
        engine::Object& piece = harness.Create("Piece", field);
        piece.GetTransform().SetLocalPosition(at);
        piece.AddComponent<engine::SpriteRenderer>().SetSprite("board", "item_0" + std::to_string(colour));
        return piece;
    }

    // Pixels in a cell's square that are clearly lit, and the mean colour of those.
    struct Lit {
        int count = 0;
        // Sums during the scan, means afterwards; they stay 0 when no pixel passes the threshold.
        float r = 0, g = 0, b = 0;
    };
    // Samples every second pixel of a 160 x 160 square, 6400 at most. Cells are 180 pixels wide,
    // so the squares of neighbouring cells stay 20 pixels apart.
    Lit LitIn(int column, int row)
    {
        Lit lit;
        // Cell's formula in pixels, with the world origin at (360, 270) and y turned downward:
        // cell (0, 0) lies at (-2.7, 1.8), so its centre is pixel (90, 90).
        const int cx = static_cast<int>(360 + (column - 1.5f) * kSpacing * 100);
        const int cy = static_cast<int>(270 - (1 - row) * kSpacing * 100);
        for (int y = cy - 80; y < cy + 80; y += 2)
            for (int x = cx - 80; x < cx + 80; x += 2) {
                FrameCapture::Rgba p = capture.Pixel(x, y);
                // The clear colour adds up to about 82 in 8-bit channels, so bare background stays
                // well under 240.
                if (p.r + p.g + p.b < 240)
                    continue;
                ++lit.count;
                lit.r += p.r;
                lit.g += p.g;
                lit.b += p.b;
            }
        if (lit.count) {
            lit.r /= lit.count;
            lit.g /= lit.count;
            lit.b /= lit.count;
        }
        return lit;
    }
};

} // namespace

// Bursts mid-play: piece bits by colour, the default burst, bomb blasts, conversions.
TEST_F(EffectScreenshot, Bursts)
{
    effects->PieceEffect(Cell(0, 0), ColorType::RED);
    effects->PieceEffect(Cell(1, 0), ColorType::BLUE);
    effects->GetDefaultEffect()->DefaultBrustEffect(Cell(2, 0), ColorType::GREEN, ItemEffect::kPowder | ItemEffect::kFlash);
    effects->SpiralEffect(Cell(3, 0));
    effects->BombEffect(Cell(0, 1), Tint(ColorType::PURPLE));
    effects->BombBigEffect(Cell(1, 1));
    effects->BombBigEffect(Cell(2, 1), {Tint(ColorType::RED), Tint(ColorType::YELLOW)});
    effects->TimeBombEffect(Cell(3, 1), 5);
    effects->ItemChangeEffect(Cell(0, 2));
    effects->BonusItemChangeEffect(Cell(1, 2));
    effects->BigBrustEffect(Cell(2, 2));
    effects->RainbowBigBrustEffect(Cell(3, 2));
    harness.Advance(0.12f);
    capture.Save("effects_bursts.png");

    // The twelve calls above fill the twelve cells, one each; a call moved to another cell would
    // leave its own dark and fail here.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_GT(LitIn(column, row).count, 60) << "cell " << column << "," << row << " shows nothing";
    const Lit red = LitIn(0, 0), blue = LitIn(1, 0), green = LitIn(2, 0);
    // Both channels come from the same mean, so white or grey pixels in the square narrow the gap
    // but cannot reverse it.
    EXPECT_GT(red.r, red.b + 30) << "a red piece bursts red";
    EXPECT_GT(blue.b, blue.r + 30) << "a blue piece bursts blue";
    EXPECT_GT(green.g, green.r + 20) << "the default burst takes the piece colour";
}

// Panel breaks mid-play, each in its own material.
TEST_F(EffectScreenshot, PanelBreaks)
{
    effects->WaferEffect(Cell(0, 0), 1);
    effects->BreadEffect(Cell(1, 0), 3);
    effects->LollyCageEffect(Cell(2, 0), 1);
    effects->IceCageEffect(Cell(3, 0), 1);
    effects->IceCreamEffect(Cell(0, 1), 1);
    effects->CakeEffect(Cell(1, 1), 1);
    effects->JamEffect(Cell(2, 1));
    effects->CrackerEffect(Cell(3, 1), 2);
    effects->BottleEffect(Cell(0, 2));
    effects->S_TreeEffect(Cell(1, 2), 1);
    effects->JewelTreeEffect(Cell(2, 2));
    effects->SteleHideEffect(Cell(3, 2), 1);
    harness.Advance(0.15f);
    capture.Save("effects_panels.png");
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_GT(LitIn(column, row).count, 40) << "cell " << column << "," << row << " shows nothing";
}

// Travelling effects mid-flight: a row beam, a diagonal beam, lightning to three pieces,
// the ghost's wisp and a sign flash.
TEST_F(EffectScreenshot, BeamsAndFlights)
{
    // The beam starts at (0, 2.1), which is pixel row 60, the row read back after the capture.
    effects->GetTwinLineEffect()->LineXEffect(Cell(1, 0) + Vec3{0.9f, 0.3f, 0}, ColorType::RED);
    effects->GetTwinLineEffect()->LineCEffect(Cell(1, 2) + Vec3{0.9f, 0, 0}, ColorType::BLUE);
    engine::Object& rainbow = Piece(Cell(0, 1), 5);
    for (int i = 0; i < 3; ++i) {
        // The targets fan out at (-0.9, -0.8), (0, 0) and (0.9, 0.8), seen from the rainbow piece
        // at (-2.7, 0).
        engine::Object& target = Piece(Cell(1, 1) + Vec3{0.9f * i, (i - 1) * 0.8f, 0}, 2);
        effects->GetRainbowConvertEffect()->SetInfo(&rainbow, &target, 0.8f, ItemType::Rainbow, ColorType::YELLOW, nullptr, {});
    }
    engine::Object& ghost = Piece(Cell(0, 2), 3);
    engine::Object& ghostTarget = Piece(Cell(3, 2), 4);
    effects->GetGhostEffect()->SetInfo(&ghost, &ghostTarget, 0, 0, 0);
    engine::Object& flashed = Piece(Cell(3, 1), 6);
    effects->SignEffect(flashed.GetComponent<engine::SpriteRenderer>(), 0.5f);
    // A quarter second falls inside both the 0.8 s lightning and the 0.5 s flash.
    harness.Advance(0.25f);
    capture.Save("effects_beams.png");

    // The row beam has crossed the screen from its cell; the lightning reaches its targets.
    const FrameCapture::Rgba beamLeft = capture.Pixel(360 - 300, static_cast<int>(270 - 1.8f * 100 - 30));
    EXPECT_GT(beamLeft.r, 120) << "the red beam reached the left side";
    EXPECT_GT(LitIn(2, 1).count, 60);
}

// At board scale: a matched row bursts, a row beam fires from a line piece and a bomb goes
// off among the pieces, seen as in play (0.72 pitch).
TEST_F(EffectScreenshot, OnTheBoard)
{
    const int colours[7][9] = {
        {2, 3, 4, 5, 6, 2, 3, 4, 5}, {4, 5, 6, 2, 3, 4, 5, 6, 2}, {6, 2, 3, 4, 5, 6, 2, 3, 4},
        {3, 4, 5, 6, 2, 3, 4, 5, 6}, {5, 6, 2, 3, 4, 5, 6, 2, 3}, {2, 3, 4, 5, 6, 2, 3, 4, 5},
        {4, 5, 6, 2, 3, 4, 5, 6, 2},
    };
    // Cell (4, 3) is the origin and row 0 is at the top, so (0, 0) lies at (-2.88, 2.16) and the
    // whole 9 x 7 board fits in the view.
    auto at = [](int x, int y) { return Vec3{(x - 4) * kPitch, (3 - y) * kPitch, 0}; };
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) {
            // The three cells where the matched row bursts get no piece, so only the effects show
            // there.
            const bool burst = y == 1 && x >= 2 && x <= 4;
            if (!burst)
                Piece(at(x, y), colours[y][x]);
        }
    for (int x = 2; x <= 4; ++x) {
        effects->PieceEffect(at(x, 1), ColorType::RED);
        effects->GetDefaultEffect()->DefaultBrustEffect(at(x, 1), ColorType::RED, 0);
    }
    effects->GetTwinLineEffect()->LineXEffect(at(6, 4), ColorType::BLUE);
    effects->BombEffect(at(2, 5), Tint(ColorType::PURPLE));
    effects->ItemChangeEffect(at(7, 1));
    harness.Advance(0.15f);
    capture.Save("effects_board.png");
    // This square belongs to the coarse grid, not the board: it spans x -1.7 to -0.1 and y 1.0 to
    // 2.6, which takes in the burst cells 2 and 3 of row 1.
    EXPECT_GT(LitIn(1, 0).count, 100);
}
