#pragma once

// The rows of the property grid. They need no window.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "editor/grid/ControlData.h"
#include "editor/grid/Variant.h"
#include "platform/Scope.h"

namespace sorvex {

class TValueInfoList;

// A row's caption, by its text or its entry in a table.
struct RowCaption {
    // Out of line: inlined into long initialiser lists, GCC 12 mistakes the string copies for overruns.
    RowCaption(std::wstring text);
    RowCaption(const wchar_t* text);
    RowCaption(NameText entry);
    RowCaption(CaptionText entry);

    std::wstring text;
};

// The indent of a row that belongs to the one above it.
inline constexpr int kSubRowIndent = 12;

class TValueInfo : Pinned {
public:
    using Handler = std::function<void(TValueInfo&)>;

    TValueInfo(TValueInfoList& owner, std::wstring caption, TControlData data, Variant value);

    const std::wstring& Caption() const { return caption_; }

    // Empty when the selected objects disagree.
    const Variant& Value() const { return value_; }
    // Runs OnChange if the value differs.
    void SetValue(const Variant& value);
    // Runs OnChange even if it does not.
    void SetAsBoolean(bool value);
    // Shows another value without running OnChange.
    void ShowValue(const Variant& value);

    // A disabled row is grey and gets no editor.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsVisible() const { return visible_; }
    void SetVisible(bool visible);

    const TControlData& ControlData() const { return data_; }
    template <class Kind>
    bool Is() const {
        return std::holds_alternative<Kind>(data_);
    }
    template <class Kind>
    Kind& Data() {
        return std::get<Kind>(data_);
    }
    template <class Kind>
    const Kind& Data() const {
        return std::get<Kind>(data_);
    }

    // What the value cell says; empty where it is blank or shows a swatch or a level bar.
    std::wstring ValueText() const;
    // Whether the value looks like an address, and whether a click may open it.
    bool IsLink() const;
    bool IsOpenable() const;

    int Indent = 0;  // pixels at 96 dots per inch
    Handler OnChange;
    // Runs at every refresh of the grid. Setting the row's own value here does not run OnChange.
    Handler OnRefresh;
    // The text to show, centred, in place of the kind's own picture of a value that is not empty.
    std::function<std::wstring(const Variant&)> OnDrawValue;

private:
    friend class TValueInfoList;

    void DoChange();
    void Refresh();

    TValueInfoList& owner_;
    std::wstring caption_;
    TControlData data_;
    Variant value_;
    bool enabled_ = true;
    bool visible_ = true;
    bool inRefresh_ = false;
};

// The rows of one grid. A row stays where it is until the list is cleared.
class TValueInfoList : Pinned {
public:
    TValueInfo& AddValueInfo(RowCaption caption, TControlData data, Variant value = {});
    TValueInfo& AddHeader(RowCaption caption) { return AddValueInfo(std::move(caption), HeaderData{}); }
    void Clear();

    std::deque<TValueInfo>& Items() { return items_; }
    const std::vector<TValueInfo*>& VisibleRows() const { return visible_; }

    // Runs every row's OnRefresh, then has the grid follow. Showing or hiding a row does this by itself.
    void RefreshGrid();
    // Runs `build` with refreshes put off, and refreshes once at the end.
    void Update(const std::function<void()>& build);

    // For the grid: the rows were refreshed; a row merely looks different.
    std::function<void()> OnRefreshed;
    std::function<void()> OnRowChange;

private:
    friend class TValueInfo;

    void RowChanged() const;
    void VisibilityChanged();

    std::deque<TValueInfo> items_;
    std::vector<TValueInfo*> visible_;
    bool locked_ = false;
};

}  // namespace sorvex
