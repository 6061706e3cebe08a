#include "engine/ui/UIScrollingTexture.h"

#include "engine/io/TemplateFields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Cuts [0, repeats) picture units, shifted by offset, into pieces that each lie in one
// copy of the picture: (start on screen, end on screen, start in picture, end in picture),
// screen positions as shares of the whole span.
struct Piece {
    float s0, s1, t0, t1;
};

std::vector<Piece> Pieces(float offset, float repeats)
{
    std::vector<Piece> out;
    if (repeats <= 0)
        return out;
    float pos = offset - std::floor(offset);
    float done = 0;
    while (done < repeats - 1e-6f && out.size() < 64) {
        float step = std::min(1.0f - pos, repeats - done);
        out.push_back({done / repeats, (done + step) / repeats, pos, pos + step});
        done += step;
        pos = 0;
    }
    return out;
}

}  // namespace

void UIScrollingTexture::SetUVRect(const Rect& uv)
{
    if (uv == m_uv)
        return;
    m_uv = uv;
    MarkChanged();
}

void UIScrollingTexture::Fill(UIMesh& mesh)
{
    const Sprite* sprite = GetSprite();
    if (!sprite || Width() <= 0 || Height() <= 0)
        return;
    Color color = GetColor();
    color.a = FinalAlpha();
    Rect r = LocalRect();
    for (const Piece& px : Pieces(m_uv.x, m_uv.w))
        for (const Piece& py : Pieces(m_uv.y, m_uv.h))
            mesh.AddQuad({r.x + px.s0 * r.w, r.y + py.s0 * r.h}, {r.x + px.s1 * r.w, r.y + py.s1 * r.h},
                         sprite->PageUV({px.t0, py.t0}), sprite->PageUV({px.t1, py.t1}), color);
}

void UIScrollingTexture::Load(const TemplateFields& fields)
{
    UISprite::Load(fields);
    m_uv = fields.GetRect("uvRect", m_uv);
}

}  // namespace engine
