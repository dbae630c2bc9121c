/*
 * Loads and saves a settings object and spreads the news of changes. Values are read under
 * loading_, which keeps Changed quiet; later changes set modified_, and Write uses that to skip
 * needless saves. A save is announced by a named event, which PollExternalChange answers with a
 * reload, and by a message posted to the editor windows.
 */
#include "foundation/settings/CustomProperty.h"

#include <algorithm>

#include "platform/Module.h"

namespace sorvex {
namespace {

void PostToEditors(UINT message, std::int32_t propertyId) {
    // Each search resumes behind the window found last and ends at null. Posting does not wait for
    // the editor to respond.
    for (HWND editor = nullptr; (editor = FindWindowExW(nullptr, editor, kEditorWindowClass, nullptr));) {
        PostMessageW(editor, message, static_cast<WPARAM>(propertyId), static_cast<LPARAM>(MainThreadId()));
    }
}

}  // namespace

UINT PropertyChangeMessage() {
    // Windows gives every process that registers the same text the same number, so the text must
    // match on both sides.
    static const UINT message = RegisterWindowMessageW(L"SORVEX V3 Property Change Message");
    return message;
}

UINT ShowPropertyMessage() {
    static const UINT message = RegisterWindowMessageW(L"SORVEX V3 Show Property Message");
    return message;
}

std::int32_t PropertyStringHash(std::wstring_view text) {
    std::uint64_t hash = 0;
    // The bytes 65 and 66 give 65 * 137 + 66 = 8971. Long texts wrap modulo 2^64.
    for (const char byte : ToCodePage(text)) hash = hash * 137 + static_cast<std::uint8_t>(byte);
    // The signed remainder can be negative, so results lie between -19876542 and 19876542.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(hash) % 19876543);
}

TCustomProperty::TCustomProperty(std::wstring className, std::wstring keyPath)
    : className_(std::move(className)), keyPath_(std::move(keyPath)) {}

std::int32_t TCustomProperty::GetPropertyID() const {
    // The product can reach about 2 * 10^10, so it is formed in 64 bits and then cut to the low
    // 32.
    return static_cast<std::int32_t>(std::int64_t{PropertyStringHash(className_)} * 1000 + PropertyStringHash(subKey_));
}

void TCustomProperty::LoadFromKey(std::wstring subKey) {
    // The path is formed before subKey is moved from.
    TRegistryEx registry = TRegistryEx::Open(PathOf(subKey));
    const ScopedValue loading(loading_, true);
    subKey_ = std::move(subKey);
    LoadValues(registry);
    modified_ = false;
}

bool TCustomProperty::PollExternalChange() {
    if (!changeEvent_) {
        // The first poll only creates the event. BroadcastChange opens an existing event and never
        // creates one, so earlier saves do not reach this object through it.
        changeEvent_ = NamedEvent::Create(GetEventName());
        return false;
    }
    if (!changeEvent_.Take()) return false;
    Reload();
    ++changeCounter_;
    return true;
}

void TCustomProperty::SaveToKey(std::wstring subKey) {
    if (Write(std::move(subKey))) BroadcastChange();
}

void TCustomProperty::SaveWithoutEvent(std::wstring subKey) {
    Write(std::move(subKey));
    PostChangeMessage();
}

bool TCustomProperty::Write(std::wstring subKey) {
    TRegistryEx registry = TRegistryEx::Create(PathOf(subKey));
    // An unmodified object is still written when it goes to another key, which then becomes its
    // own.
    if (!registry || (subKey == subKey_ && !modified_)) return false;
    // Set before the broadcast, so the event name and property ID are those of the new key.
    subKey_ = std::move(subKey);
    SaveValues(registry);
    modified_ = false;
    return true;
}

void TCustomProperty::Assign(const TCustomProperty& source) {
    const auto mine = StoredValues();
    const auto theirs = source.StoredValues();
    // Between different classes nothing is copied unless a base constructor has called
    // ShareValuesDeclaredSoFar. Values without a namesake in the source stay as they are.
    for (StoredValue* value : source.className_ == className_ ? mine : mine.first(sharedValueCount_)) {
        const auto match = std::ranges::find(theirs, value->Name(), &StoredValue::Name);
        if (match != theirs.end()) value->CopyFrom(**match);
    }
    // Set here as well, because Changed returns early during an update.
    modified_ = true;
    Changed();
}

void TCustomProperty::DeleteSubKey(const std::wstring& subKey) const {
    // An empty name would mean keyPath_ itself, the parent of all the sub-keys.
    if (!subKey.empty()) RegistryKey::Delete(HKEY_CURRENT_USER, PathOf(subKey));
}

void TCustomProperty::PostChangeMessage() const {
    PostToEditors(PropertyChangeMessage(), GetPropertyID());
}

void TCustomProperty::PostShowMessage() const {
    PostToEditors(ShowPropertyMessage(), GetPropertyID());
}

void TCustomProperty::LoadValues(TRegistryEx& registry) {
    for (StoredValue* value : StoredValues()) value->Load(registry);
}

void TCustomProperty::SaveValues(TRegistryEx& registry) {
    for (const StoredValue* value : StoredValues()) value->Save(registry);
}

void TCustomProperty::Changed() {
    if (loading_ || updating_) return;
    // Marked first, so that listeners already see IsModified as true.
    modified_ = true;
    listeners_.Notify([this](IPropertyListener& listener) { listener.PropertyChanged(*this); });
}

void TCustomProperty::BroadcastChange() const {
    if (NamedEvent event = NamedEvent::Open(GetEventName())) event.Set();
    PostChangeMessage();
}

std::wstring TCustomProperty::PathOf(const std::wstring& subKey) const {
    return subKey.empty() ? keyPath_ : keyPath_ + L'\\' + subKey;
}

}  // namespace sorvex
