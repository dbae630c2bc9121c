#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/information/InformationManager.h"
#include "meters/common/StandardMeter.h"
#include "meters/other/InfoMeterProperty.h"

namespace sorvex {

// The pages of an information format, one after the other, each drawn anew as often as its text changes.
class TMeterInfo final : public StandardMeter<TInfoMeterProperty, std::monostate> {
public:
    using StandardMeter::StandardMeter;

private:
    // A page's own look, filled up from the settings.
    struct TPageAttr {
        UINT flags;
        Font font;
        Color color;
        Color stoppedColor;
        Color backColor;
    };

    void ApplyProperty() override;
    void MediaChanged() override { ApplyProperty(); }
    void LayOutChannel(const Channel&, std::monostate&) override { refreshMs_ = 0; }
    void DrawChannel(const Channel& channel, std::monostate&, const TLevels& levels) override;
    void AddMenuItems(Menu& menu) override;

    TPageAttr ResolvePage(const TReplaceInfoPageData& page) const;
    void DrawPage(const Channel& channel, int page);
    void ContinueSwitch(const Channel& channel);
    void RestartSwitchCountdown();

    TInformationManager manager_;
    std::vector<TPageAttr> pages_;
    std::wstring text_;
    bool stopped_ = false;
    Extended refreshMs_ = 0;  // until the page is drawn again
    Extended switchMs_ = 0;   // until the next page comes in
    int switchStep_ = 0;      // the frames for which it is still coming in
};

}  // namespace sorvex
