#pragma once

#include "game/board/ListMeshInfo.h"
#include "game/board/Point.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Mesh;
}

// The rounded line along the outside of the playable cells and around every hole they
// enclose, one generated mesh behind the field. Built once per stage from the floor cells.
class Border : public engine::Component {
public:
    // Where the strip lies against its line.
    enum class LineOffset { Centered = 0, Inner = 1, Outer = 2 };

    Border();
    ~Border() override;

    // Grid pitch, corner radius and line width in hundredths of a world unit.
    float BlockPixel = 1;
    float round = 7;
    float lineWidth = 15;
    // Texture repeats per unit of line length.
    float lineUVScale = 3;
    // The cells of the last build.
    std::vector<Point> m_Points;

    // Builds the outline around the given cells (one point per playable cell) and shows it.
    void SetBorderMesh(const std::vector<Point>& data);
    // The outline currently shown, or none.
    const engine::Mesh* GetMesh() const { return mesh.get(); }

    // The outline of the cells as a mesh: one ring per region and per enclosed hole.
    static engine::Mesh CreateBorderMesh(
        const std::vector<Point>& data, float blockSize, float round, float lineWidth, float lineUVScale);
    // Labels the set cells by region; answers the largest label.
    static int ConnectedComponentLabeling(ListMeshInfo& data, bool dir8);
    // The closed contour around the region of label (first point repeated last), or none.
    static std::optional<std::vector<Point>> DetectingMarchingSquares(const ListMeshInfo& data, int label);
    // The case 0..15 of the 2 x 2 window whose top-left cell is (x, y).
    static int CheckMarchingSquare(const ListMeshInfo& data, int x, int y, int label);
    // Replaces every right-angle corner of a closed polygon by three points.
    static std::vector<engine::Vec3> MakeRound(const std::vector<engine::Vec3>& vec, float radius);
    // A strip of constant width along the positions, u running with the length.
    static engine::Mesh CreateLineMesh(const std::vector<engine::Vec3>& pos, float lineWidth, float uvScale,
        bool flipY, bool closed, bool isHole, LineOffset Loffset);

    // Reads "BlockPixel", "round", "lineWidth" and "lineUVScale".
    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnRelease() override;

private:
    std::unique_ptr<engine::Mesh> mesh;
};
