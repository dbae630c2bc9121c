#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/settings/Setting.h"
#include "platform/EnumSet.h"
#include "platform/ListenerList.h"
#include "platform/NamedEvent.h"

namespace sorvex {

// Below HKEY_CURRENT_USER.
inline constexpr wchar_t kProductKey[] = L"Software\\Velmora\\Sorvex";
inline constexpr wchar_t kSettingsKey[] = L"Software\\Velmora\\Sorvex\\Settings";
inline constexpr wchar_t kElapsedValueName[] = L"Elapsed";

// Every editor window is posted these two, with a property ID in the low 32 bits of wParam and the sending
// library's main thread in lParam.
inline constexpr wchar_t kEditorWindowClass[] = L"TfrmSORVEXPropV3";
UINT PropertyChangeMessage();
UINT ShowPropertyMessage();

std::int32_t PropertyStringHash(std::wstring_view text);

// Rows of the editor that a settings object's present state rules out.
enum class DisabledItem {
    DisplayType,
    ColorPattern,
    ChangeBG2PBG,
    ShowFrame,
    // The parts that a custom face may lack.
    PeakBars,
    PeakNeedles,
    SharedVU,
    DigitalVU,
    VUNeedles,
    SpectrumBars,
    PlayingTime,
    ElapsedTime,
    ArbitraryColors,
};
using DisabledItems = EnumSet<DisabledItem, std::uint16_t>;

class IPropDisabledItems : public virtual Aspect {
public:
    virtual DisabledItems GetDisabledItems() const { return {}; }
};

class TCustomProperty;

class IPropertyListener {
public:
    virtual void PropertyChanged(TCustomProperty& sender) = 0;

protected:
    ~IPropertyListener() = default;
};

// A settings object: the mirror of one registry key. It tells listeners of this library about every change, and
// other libraries and processes about every save, through a named event and a window message.
class TCustomProperty : public IPropDisabledItems {
public:
    const std::wstring& GetSubKey() const { return subKey_; }
    bool IsModified() const { return modified_; }
    // The number of reloads that the change event has caused.
    int GetChangeCounter() const { return changeCounter_; }
    std::wstring GetEventName() const { return className_ + subKey_; }
    std::int32_t GetPropertyID() const;

    // A key that is missing gives the defaults. No listener is told.
    void LoadFromKey(std::wstring subKey);
    void Reload() { LoadFromKey(subKey_); }
    // Once per frame: reloads, and says so, when the object was saved. Only the first to poll sees a save.
    bool PollExternalChange();

    // Creates the key. Writes and broadcasts if the object is modified or the key is another than its own.
    void SaveToKey(std::wstring subKey);
    void SaveChanges() { SaveToKey(subKey_); }
    // Tells the editors, but makes no running effect reload.
    void SaveWithoutEvent(std::wstring subKey);

    // Takes over the source's values: all of them from an object of the same class, else those of the common base.
    virtual void Assign(const TCustomProperty& source);

    void DeleteSubKey(const std::wstring& subKey) const;

    // Between these two, changes neither mark the object modified nor reach the listeners.
    void BeginUpdate() { updating_ = true; }
    void EndUpdate() { updating_ = false; }

    void AddListener(IPropertyListener& listener) { listeners_.Add(listener); }
    void RemoveListener(IPropertyListener& listener) { listeners_.Remove(listener); }

    void PostChangeMessage() const;
    void PostShowMessage() const;

protected:
    // The class name is part of the event name and the property ID, which other processes rely on.
    TCustomProperty(std::wstring className, std::wstring keyPath);

    // The declared values load and save themselves. Override these for whatever is left: old value names, rules
    // between values, things derived from them. The key of a load may be missing.
    virtual void LoadValues(TRegistryEx& registry);
    virtual void SaveValues(TRegistryEx& registry);

    void Changed() override;
    void BroadcastChange() const;

    // For the constructor of a base class: Assign copies the values declared so far between all its descendants.
    void ShareValuesDeclaredSoFar() { sharedValueCount_ = StoredValues().size(); }

private:
    std::wstring PathOf(const std::wstring& subKey) const;
    bool Write(std::wstring subKey);

    std::wstring className_;
    std::wstring keyPath_;
    std::wstring subKey_;
    std::size_t sharedValueCount_ = 0;
    bool modified_ = true;
    bool loading_ = false;
    bool updating_ = false;
    NamedEvent changeEvent_;
    int changeCounter_ = 0;
    ListenerList<IPropertyListener> listeners_;
};

}  // namespace sorvex
