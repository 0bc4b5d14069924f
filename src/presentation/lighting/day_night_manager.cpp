/*
 * Turns the clock of the save record into the shaders' night color and ratio, and builds the mask
 * of ground that stays lit. Updates do nothing until Init has gathered the rooms. After that, each
 * update compares which rooms are lit, repaints the mask if that has changed, and sets the color
 * again when the game minute has moved. The night ratio also decides CurState, which the switch
 * items read to show or hide their groups.
 */
#include "presentation/lighting/day_night_manager.h"

#include "data/save/record_manager.h"
#include "engine/scene/registry.h"
#include "presentation/lighting/lit_room.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"

namespace Pellix {
namespace {

constexpr int kMinutesPerHour = 60, kMinutesPerDay = 24 * kMinutesPerHour;
// The gap between these keeps the lamps from flickering at dusk.
constexpr float kDayBelow = 0.2f, kNightAbove = 0.8f;

// Each texel keeps the brighter of what it had and the room's light, which fades out over `soft` past its walls.
void PaintRoom(Texture& mask, float span, const PellixLitRoom& room) {
    const int size = mask.Width();
    // A span of 600 over 300 texels makes each texel 2 units wide, with the first one starting at
    // -300.
    const float perTexel = span / static_cast<float>(size), origin = -span / 2;
    const Vec2 half = room.size / 2.0f, middle = room.Middle(), reach = half + room.soft;
    // Clamped so that a room reaching past the mask cannot index outside its rows.
    const auto texelAt = [&](float at) { return std::clamp(static_cast<int>((at - origin) / perTexel), 0, size - 1); };
    const int x0 = texelAt(middle.x - reach.x), x1 = texelAt(middle.x + reach.x);
    const int y0 = texelAt(middle.y - reach.y), y1 = texelAt(middle.y + reach.y);
    const std::span<std::uint8_t> rows = mask.EditRows(y0, y1 - y0 + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vec2 point = Vec2(origin) + (Vec2(x, y) + 0.5f) * perTexel;
            // Distance past the walls, and 0 anywhere inside. For a room of size 10 and soft 2
            // around the origin, the point (6, 0) lies 1 outside, halfway through the fade, so its
            // light is 127.
            const float outside = glm::length(glm::max(glm::abs(point - middle) - half, 0.0f));
            const auto light = static_cast<std::uint8_t>(255 * (1 - glm::smoothstep(0.0f, room.soft, outside)));
            // The span begins at row y0, not at the top of the mask.
            std::uint8_t& texel = rows[(y - y0) * size + x];
            texel = std::max(texel, light);
        }
    }
}

}  // namespace

REGISTER_COMPONENT(PellixDayNightManager);
REGISTER_COMPONENT(PellixDayNightSwitchItem);

void PellixDayNightManager::Init() {
    rooms.clear();
    if (PellixDistrictsManager::Current)
        for (const auto& [id, district] : PellixDistrictsManager::Current->DistrictControllers)
            if (const Ref<PellixLitRoom> room = district->GetComponent<PellixLitRoom>()) rooms.push_back(room);
    // Dropping the old mask makes FollowRooms paint afresh, even if Init has run before.
    roomsLit.clear();
    litMask = nullptr;
    FollowRooms();
    // PaintRoom takes maskHalfLength as the full side, but the shaders are given half of it: 600
    // becomes 300.
    ShaderGlobals::Current().maskHalfLength = maskHalfLength / 2;
    CurState = PellixDayNightState::Day;
    // From full strength, since the last cinema may have left the shared material half faded.
    const auto fadeLamps = [this](float alpha) { streetLamp->color.a = alpha; };
    lampTween = Tweens::Float(this, 1, streetLampAnimAlpha, streetLampAnimDuration, fadeLamps).SetYoyo().Pause();
    isInitted = true;
    OnUpdate();
}

void PellixDayNightManager::OnUpdate() {
    if (!isInitted) return;
    FollowRooms();
    const auto& record = *PellixRecordManager::Data();
    const int minute = record.GameHour * kMinutesPerHour + record.GameMinute;
    // Stores the new minute and compares the old one, so curve and gradient are evaluated only
    // when the minute changes. The initial -1 matches no time of day. At 18:30 the minute is 1110,
    // about 0.77 of the day.
    if (std::exchange(shownMinute, minute) != minute) SetNightColor(static_cast<float>(minute) / kMinutesPerDay);
}

void PellixDayNightManager::FollowRooms() {
    bool changed = !litMask || roomsLit.size() != rooms.size();
    roomsLit.resize(rooms.size());
    for (size_t i = 0; i < rooms.size(); ++i) {
        // A room whose reference has gone empty counts as dark, so the painting below never
        // dereferences it.
        const bool lit = rooms[i] && rooms[i]->IsLit();
        changed |= roomsLit[i] != lit;
        roomsLit[i] = lit;
    }
    if (!changed) return;
    ShaderGlobals::Current().maskMap = maskMap;
    if (!maskMap || rooms.empty()) return;

    // The mask only says how lit the ground is, so one channel holds it.
    const int size = maskMap->Width();
    if (!litMask) litMask = std::make_shared<Texture>(size, size, TexelFormat::R8);
    const std::span<const std::uint8_t> base = maskMap->Bytes();
    const std::span<std::uint8_t> out = litMask->EditRows(0, size);
    // Starts over from the base each time: PaintRoom only brightens, so a room that has closed
    // would otherwise stay lit. The first byte of each texel is taken.
    for (size_t texel = 0; texel < out.size(); ++texel) out[texel] = base[texel * maskMap->BytesPerTexel()];
    for (size_t i = 0; i < rooms.size(); ++i)
        if (roomsLit[i]) PaintRoom(*litMask, maskHalfLength, *rooms[i]);
    litMask->Apply();
    ShaderGlobals::Current().maskMap = litMask;
}

void PellixDayNightManager::SetNightColor(float dayFraction) {
    const float ratio = nightRatioCurve.Evaluate(dayFraction);
    ShaderGlobals::Current().nightColor = colorGradient.Evaluate(dayFraction);
    ShaderGlobals::Current().nightRatio = ratio;
    // Between the two limits the state stays as it was. A ratio going 0.1, 0.5, 0.9 turns to Night
    // only at 0.9, and back at 0.5 it is still Night.
    if (ratio < kDayBelow) {
        CurState = PellixDayNightState::Day;
        lampTween.Pause();
    } else if (ratio > kNightAbove) {
        CurState = PellixDayNightState::Night;
        lampTween.Play();
    }
}

void PellixDayNightSwitchItem::SetFollowing(bool follows) {
    isActiveAll = follows;
    if (items) items->SetActive(follows);
}

void PellixDayNightSwitchItem::OnUpdate() {
    // Once following is off, the group stays as SetFollowing left it, whatever CurState becomes.
    if (isActiveAll && items) items->SetActive(PellixDayNightManager::CurState == PellixDayNightState::Night);
}

}  // namespace Pellix
