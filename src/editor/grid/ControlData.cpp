#include "editor/grid/ControlData.h"

#include <algorithm>

namespace sorvex {

TDropDownControlData TDropDownControlData::Of(std::initializer_list<ValueText> items) {
    TDropDownControlData data;
    for (const ValueText item : items) data.Items.push_back(TSTR::Value(item));
    return data;
}

TDropDownControlData TDropDownControlData::Storing(const CaptionedValues& items) {
    TDropDownControlData data;
    for (const auto& [caption, value] : items) {
        data.Items.push_back(caption);
        data.Stored.push_back(value);
    }
    return data;
}

int TDropDownControlData::IndexOf(const Variant& value) const {
    if (value.IsEmpty()) return -1;
    const auto matches = [text = value.AsString()](const std::wstring& stored) {
        return EqualsIgnoreCase(stored, text);
    };
    const auto index = Stored.empty() ? value.AsInteger() : std::ranges::find_if(Stored, matches) - Stored.begin();
    return index >= 0 && index < std::ssize(Items) ? static_cast<int>(index) : -1;
}

Variant TDropDownControlData::ValueOf(int index) const {
    return Stored.empty() ? Variant(index) : Variant(Stored.at(index));
}

std::wstring TDropDownControlData::ItemText(int index) const {
    return index >= 0 && index < std::ssize(Items) ? Items[index] : std::wstring();
}

}  // namespace sorvex
