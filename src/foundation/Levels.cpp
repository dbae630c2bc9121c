/*
 * Holds the one levels record that the library shares, and formats its decibel values as text.
 * GetLevels hands out a writable reference, so the texts show whatever was last written there.
 */
#include "foundation/Levels.h"

#include "platform/NumberText.h"

namespace sorvex {
namespace {

constinit TLevels levels;

std::wstring DecibelText(Extended db) {
    return db <= kSilenceDB ? L"-" : FormatNumber(L"#0.00", db);
}

}  // namespace

TLevels& TLevelsData::GetLevels() {
    return levels;
}

std::wstring TLevelsData::GetPeakDBText(int channel) {
    return DecibelText(levels.DB.at(channel).PeakDB);
}

std::wstring TLevelsData::GetVUDBText(int channel, VUSensitivity sensitivity) {
    return DecibelText(levels.DB.at(channel).RMSDB[sensitivity]);
}

}  // namespace sorvex
