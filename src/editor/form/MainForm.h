#pragma once

#include <deque>
#include <memory>

#include "editor/form/SettingsTree.h"
#include "editor/form/TreePane.h"
#include "editor/pages/Preview.h"
#include "editor/pages/PropertyPage.h"
#include "platform/ui/Form.h"

namespace sorvex {

// The editor's window: the tree on the left, and on the right the page of what is checked above the preview of
// what is selected. Its window class must be registered.
class TfrmSORVEXPropV3 final : public ui::Form, IEditorServices, IPropertyListener {
public:
    // `host` is the module that started the editor.
    TfrmSORVEXPropV3(HWND owner, HMODULE host);
    ~TfrmSORVEXPropV3() override;

private:
    void LayOut() override;
    void Paint(Canvas& canvas) override;
    Handling HandleMessage(WindowMessage& message) override;
    Handling HandleShortcut(UINT key) override;
    void Accept() override;
    void Idle() override;

    std::vector<TMeterProperty*> ListMeterProperties() override;
    std::wstring GetGroupPrefix(const TMeterProperty& set) override;
    void PreviewMeterProperty(TMeterProperty* set) override;
    void SelectPropertyNode(const TMeterProperty& set) override;
    // Of any preset.
    void PropertyChanged(TCustomProperty& sender) override;

    void ConnectControls();
    void ShowExtraSettings(bool shown);
    void RefreshPropertyPage() { page_.SetObjects(tree_.CheckedObjects()); }
    void UpdatePreview();
    void ApplyChanges();

    void SelectFromCommandLine();
    void Answer(const WindowMessage& request);
    void ReloadChangedProperty(std::int32_t id);

    HMODULE host_;
    SettingsTree tree_;
    // Answering rebuilds the page, so requests wait until none of its handlers is running.
    std::deque<WindowMessage> requests_;
    int treeWidth_;
    int previewHeight_;
    UniqueGdi<HFONT> italicFont_;

    TreePane treePane_{*this, tree_};
    ui::Splitter treeSplitter_{*this, Edge::Left};
    TPropertyPage page_{*this, *this};
    ui::Splitter previewSplitter_{*this, Edge::Bottom};
    std::unique_ptr<TfrPreviewBase> preview_;
    ui::Button extra_;
    ui::Button ok_;
    ui::Button cancel_;
    ui::Button apply_;
    ui::Button help_;
};

// Runs the editor until the user closes it, and tells whether that was with OK.
bool RunEditor(HWND owner, HMODULE host, bool extraSettings, bool taskbarButton);

}  // namespace sorvex
