#include "engine/render/ClipPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ClipPlayer::AddClip(const AnimationClip* clip)
{
    if (clip)
        clips_.push_back(clip);
}

bool ClipPlayer::AddClip(const std::string& path)
{
    const AnimationClip* clip = AnimationClip::Find(path);
    AddClip(clip);
    return clip != nullptr;
}

const AnimationClip* ClipPlayer::FindClip(const std::string& name) const
{
    for (const auto* c : clips_)
        if (c->Name() == name)
            return c;
    return nullptr;
}

bool ClipPlayer::Play(const std::string& name)
{
    const AnimationClip* clip = name.empty() ? (clips_.empty() ? nullptr : clips_.front()) : FindClip(name);
    if (!clip) {
        Log::EngineError("clip player on '" + GetObject().Name() + "' has no clip " + (name.empty() ? "(default)" : name));
        return false;
    }
    playing_ = clip;
    time_ = 0;
    ++started_;
    clip->Sample(GetObject(), 0);
    return true;
}

bool ClipPlayer::PlayFrom(float seconds, const std::string& name)
{
    if (!Play(name))
        return false;
    float length = playing_->Length();
    time_ = std::clamp(seconds, 0.0f, length > 0 ? length : 0.0f);
    playing_->Sample(GetObject(), time_);
    return true;
}

bool ClipPlayer::IsPlaying(const std::string& name) const
{
    return playing_ && playing_->Name() == name;
}

void ClipPlayer::Advance(float seconds)
{
    if (!playing_)
        return;
    const AnimationClip* clip = playing_;
    float length = clip->Length();
    float after = time_ + seconds * speed;
    unsigned pass = started_;
    auto still = [this, pass, clip] { return pass == started_ && playing_ == clip; };
    clip->FireEventsAlong(GetObject(), time_, after, still);
    if (pass != started_ || playing_ != clip)
        return; // an event started or stopped a clip
    time_ = after;
    if (clip->Loop() && length > 0) {
        clip->Sample(GetObject(), std::fmod(time_, length));
    } else if (time_ >= length) {
        clip->Sample(GetObject(), length);
        playing_ = nullptr;
    } else {
        clip->Sample(GetObject(), time_);
    }
}

void ClipPlayer::OnActivate()
{
    if (playAutomatically && !clips_.empty())
        Play();
}

void ClipPlayer::OnLateFrame() { Advance(engine::Time::Delta()); }

void ClipPlayer::Load(const TemplateFields& fields)
{
    const auto& json = fields.Json();
    if (auto clips = json.find("clips"); clips != json.end() && clips->is_array())
        for (const auto& c : *clips)
            if (c.is_string())
                AddClip(c.get<std::string>());
    playAutomatically = fields.Bool("playAutomatically", playAutomatically);
    speed = fields.Float("speed", speed);
}

} // namespace engine
