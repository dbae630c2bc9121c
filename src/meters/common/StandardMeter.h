#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/meter/CustomMeter.h"
#include "foundation/aspects/ChannelAspect.h"

namespace sorvex {

// What all kinds do alike, given their settings class and what they keep for each display position.
// A position's life is: InitRenderData after every change of settings or size, LayOutChannel before the first
// frame that follows, DrawChannel in every frame. Nothing is drawn while the player is paused, or when the frame
// leaves no room.
template <std::derived_from<THasBoolValueMeterProperty> PropertyClass, class RenderData>
class StandardMeter : public TCustomMeter {
public:
    using Property = PropertyClass;

    explicit StandardMeter(MeterSetup setup) : TCustomMeter(std::move(setup)) {}

    Property& Settings() const { return static_cast<Property&>(GetProperty()); }
    bool GetShowFrame() const override { return IsOn(Option::ShowFrame); }

protected:
    // Override it to keep what must outlast a change.
    virtual void InitRenderData(RenderData& data, int /*index*/) { data = RenderData{}; }
    // Computes the layout and paints what does not move. The picture of before the change is still there.
    virtual void LayOutChannel(const Channel& channel, RenderData& data) = 0;
    virtual void DrawChannel(const Channel& channel, RenderData& data, const TLevels& levels) = 0;

    bool IsOn(Option option) const { return Settings().GetBoolValue(option); }
    Color GetColor(ColorSlot slot) const { return Settings().GetColor(slot); }
    RenderData& GetRenderData(int index) const { return SlotOf(index).data; }

    // The stored mode, or Left for a value that is none.
    ChannelMode GetChannelMode() const {
        if constexpr (std::derived_from<Property, IPropChannel>) {
            return KnownOr(Settings().GetChannel(), ChannelMode::Independent);
        }
        return ChannelMode::Left;
    }

    // Has LayOutChannel run again for every position, without InitRenderData.
    void InvalidateLayout() {
        for (int i = 0; i < GetPositionCount(); ++i) SlotOf(i).laidOut = false;
    }

    Size GetMinSize() const override { return StoredLimits().min; }
    Size GetMaxSize() const override { return StoredLimits().max; }
    int CalcPositionCount() const override { return GetChannelMode() == ChannelMode::Independent ? 2 : 1; }
    Color GetBackgroundColor() const override {
        return IsOn(Option::ChangeBG2PBG) ? TCustomMeter::GetBackgroundColor() : GetColor(ColorSlot::Background);
    }

    void DrawPosition(const Channel& channel, const TLevels& levels) override {
        if (levels.IsPaused() || channel.rect.IsEmpty()) return;
        Slot& slot = SlotOf(channel.index);
        if (!slot.laidOut) {
            LayOutChannel(channel, slot.data);
            slot.laidOut = true;
        }
        DrawChannel(channel, slot.data, levels);
    }

private:
    struct Slot : TRenderData {
        RenderData data{};
        bool laidOut = false;
    };

    std::unique_ptr<TRenderData> CreateRenderData() const final { return std::make_unique<Slot>(); }
    Slot& SlotOf(int index) const { return static_cast<Slot&>(GetPositionData(index)); }

    void ResetPosition(int index) final {
        SlotOf(index).laidOut = false;
        InitRenderData(SlotOf(index).data, index);
    }

    SizeLimits StoredLimits() const {
        if constexpr (std::derived_from<Property, IPropMinMax>)
            return {Settings().GetMinSize(), Settings().GetMaxSize()};
        return {};
    }
};

}  // namespace sorvex
