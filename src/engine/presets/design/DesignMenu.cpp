/*
 * Fills the context menu of design mode with commands for arranging, aligning, sizing, ordering,
 * selecting and locking meters. Edits go through AddEdit, which repaints the page after them,
 * while the lock items merely switch flags. The actions refer to the page, and some to the clicked
 * meter, without copying them, so both must outlive the menu.
 */
#include "engine/presets/design/DesignMenu.h"

#include "engine/presets/design/LayoutCommands.h"

namespace sorvex {
namespace {

// The edit runs when the item is chosen, and the repaint follows it so that the result shows. The
// item is returned so that a caller can add an image.
MenuItem& AddEdit(Menu& menu, ValueText caption, const DesignPage& page, Menu::Action edit) {
    return menu.Add(TSTR::Value(caption), [&page, edit = std::move(edit)] {
        edit();
        page.repaint();
    });
}

void AddArrangementMenus(Menu& menu, const DesignPage& page) {
    Menu& stacks = menu.AddSubMenu(TSTR::Name(NameText::MeterPlacement));
    const auto addStack = [&](ValueText caption, UserAlignment alignment) {
        // The alignment is captured by value because addStack has returned by the time the item is
        // chosen. The spacings are read at that moment, and the alignment stored in the settings
        // is not changed.
        AddEdit(stacks, caption, page, [&page, alignment] {
            AutoStack(page.meters, page.area, alignment, Spacing(page.settings.GetSpacingHorz()),
                      Spacing(page.settings.GetSpacingVert()));
        });
    };
    addStack(ValueText::PlacementAutomatic, UserAlignment::Automatic);
    addStack(ValueText::PlacementAutomaticRows, UserAlignment::Rows);
    addStack(ValueText::PlacementAutomaticColumns, UserAlignment::Columns);

    Menu& types = menu.AddSubMenu(TSTR::Name(NameText::Rearrange));
    const auto addType = [&](ValueText caption, Rearrangement type) {
        AddEdit(types, caption, page,
                [&page, type] { Rearrange(page.meters, page.area, LimitedDesignSize(page.settings), type); });
    };
    addType(ValueText::RearrangeCenter, Rearrangement::Center);
    addType(ValueText::RearrangePosition, Rearrangement::Position);
    addType(ValueText::RearrangePositionAndSize, Rearrangement::PositionAndSize);
}

// The captions of these commands follow each other in the table as their images do in the strip.
void AddCommandMenus(Menu& menu, const DesignPage& page) {
    const Bitmap strip = Bitmap::FromAlphaResource(L"DESIGN_COMMANDS");
    // One square image, as wide as the strip is high, is refilled for each item, which is why
    // every item receives its own copy.
    Bitmap image({strip.Height(), strip.Height()});
    // Counts on through both axes and both menus. With n align commands, the vertical ones start
    // at place n and the resize commands at 2n.
    int place = 0;
    const auto addMenu = [&]<class Command>(NameText caption, int count,
                                            void (*run)(const DesignPage&, Axis, Command)) {
        Menu& commands = menu.AddSubMenu(TSTR::Name(caption), !page.Selection().empty());
        for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
            for (int i = 0; i < count; ++i, ++place) {
                // In a strip 16 pixels high, place 5 is cut out from x = 80.
                image.Copy({}, strip, image.Bounds().Moved({place * image.Width(), 0}));
                // The cast requires the values of each command type to run from 0 without gaps, in
                // the order of the strip.
                const auto edit = [&page, run, axis, i] { run(page, axis, static_cast<Command>(i)); };
                AddEdit(commands, TextAfter(ValueText::AlignLeft, place), page, edit).image = image.CopyToHandle();
            }
        }
    };
    // These two calls must stay in the order of the strip and the captions, as place carries over
    // from one to the next.
    addMenu(NameText::Align, kAlignCommandCount, AlignSelected);
    addMenu(NameText::Resize, kSizeCommandCount, SizeSelected);
}

void AddMeterMenu(Menu& menu, const DesignPage& page, TCustomMeter& meter) {
    // Makes the action for either item. It affects all positions of the meter, not only the one
    // that was clicked.
    const auto selecting = [&meter](bool selected) {
        return [&meter, selected] {
            for (int i = 0; i < meter.GetPositionCount(); ++i) meter.SetPositionInverted(i, selected);
        };
    };
    Menu& items = menu.AddSubMenu(Format(L"<{}>", EscapeMnemonics(meter.GetProperty().GetName())));
    AddEdit(items, ValueText::Select, page, selecting(true));
    AddEdit(items, ValueText::Deselect, page, selecting(false));
    AddEdit(items, ValueText::BringToFront, page, [&page, &meter] { page.BringToFront(meter); });
    AddEdit(items, ValueText::SendToBack, page, [&page, &meter] { page.SendToBack(meter); });
}

void AddSelectionItems(Menu& menu, const DesignPage& page) {
    // Receives the present state of a position and returns the new one, so one loop serves all
    // three items. The functions capture nothing and can be passed as plain pointers.
    const auto add = [&](ValueText caption, bool (*change)(bool selected)) {
        AddEdit(menu, caption, page, [&page, change] {
            for (const PositionRef position : AllPositions(page.meters)) position.Select(change(position.IsSelected()));
        });
    };
    add(ValueText::SelectAll, [](bool) { return true; });
    add(ValueText::InvertSelection, [](bool selected) { return !selected; });
    add(ValueText::DeselectAll, [](bool) { return false; });
}

void AddLockItems(Menu& menu, DesignLocks& locks) {
    // The reference leads to the flag in the page's locks, so switching takes effect at once and
    // needs no repaint.
    const auto add = [&menu](std::wstring_view caption, bool& lock, bool enabled) {
        menu.AddCheck(caption, lock, [&lock](bool on) { lock = on; }).enabled = enabled;
    };
    add(L"メーターのロック", locks.meterLock, true);
    // The meter lock greys out this item and the next but leaves their flags as they were, to be
    // found again once it is lifted.
    add(TSTR::Value(ValueText::FixDrawingOrder), locks.fixZOrder, !locks.meterLock);
    add(TSTR::Value(ValueText::NoResizing), locks.noResize, !locks.meterLock);
}

}  // namespace

void AddDesignMenuItems(Menu& menu, const DesignPage& page, TCustomMeter* contextMeter) {
    AddArrangementMenus(menu, page);
    AddCommandMenus(menu, page);
    menu.AddSeparator();
    if (contextMeter) AddMeterMenu(menu, page, *contextMeter);
    menu.AddSeparator();
    AddSelectionItems(menu, page);
    menu.AddSeparator();
    AddLockItems(menu, page.locks);
}

}  // namespace sorvex
