/*
 * Fills the page that shows module versions and playing time. The controller passes the selected
 * node to AddAboutRows, which lists the host module, then this module, then the total playing time
 * and two resource texts. FormatPlayingTime takes its span in days.
 */
#include "editor/controllers/About.h"

#include <cmath>

#include "ResourceIds.h"
#include "editor/controllers/Controllers.h"
#include "foundation/SorvexInformation.h"
#include "platform/Files.h"
#include "platform/Module.h"

namespace sorvex {
namespace {

void AddModuleRows(TValueInfoList& rows, HMODULE module) {
    const std::optional<ModuleVersion> version = ReadModuleVersion(module);
    // A module without version data still gets its rows, with an empty header and a dash for the
    // version.
    rows.AddHeader(version ? version->productName : std::wstring());
    rows.AddValueInfo(
        CaptionText::Version, LabelData{},
        version ? Format(L"{}.{}.{}.{}", version->major, version->minor, version->release, version->build) : L"-");
    rows.AddValueInfo(CaptionText::File, LabelData{}, ExpandLongFileName(ModulePath(module)));
}

void AddAboutRows(const Selected<TAboutProperty>& about, TValueInfoList& rows) {
    AddModuleRows(rows, about.First().GetHostInstance());
    AddModuleRows(rows, ThisModule());
    rows.AddHeader(CaptionText::Miscellaneous);
    rows.AddValueInfo(CaptionText::TotalPlayingTime, LabelData{},
                      FormatPlayingTime(TSorvexInformation::GetTotalElapsed()));
    rows.AddValueInfo(CaptionText::LatestVersion, LabelData{}, std::wstring(LoadResourceString(IDS_HOME_PAGE)));
    rows.AddValueInfo(CaptionText::Support, LabelData{}, std::wstring(LoadResourceString(IDS_SUPPORT_FORUM)));
}

}  // namespace

std::wstring FormatPlayingTime(double days) {
    constexpr Extended kMillisecondsPerDay = 86'400'000;
    // Rounding to milliseconds comes before the cut to seconds. One second held as 1/86400 day may
    // give a product just short of 1000, which the division alone would turn into 0.
    const std::int64_t seconds =
        std::isfinite(days) && days > 0 ? RoundHalfAwayFromZero(days * kMillisecondsPerDay) / 1000 : 0;
    // Hours do not wrap at a day: 1.5 days are 129600 seconds and read as 36 hours, 0 minutes and
    // 0 seconds.
    return Format(L"{} {} {} {} {} {}", seconds / 3600, TSTR::Caption(CaptionText::HoursUnit), seconds / 60 % 60,
                  TSTR::Caption(CaptionText::MinutesUnit), seconds % 60, TSTR::Caption(CaptionText::SecondsUnit));
}

ControllerList AboutControllers() {
    return {RowController<TAboutProperty>(90000, AddAboutRows)};
}

}  // namespace sorvex
