#pragma once

#include "editor/controllers/Selected.h"
#include "editor/pages/Frame.h"
#include "foundation/aspects/TextAspects.h"
#include "platform/ui/Controls.h"

namespace sorvex {

// Edits an information format. For several objects it starts empty, and the first change overwrites them all.
class TfrFormatSettingFR final : public TfrBase {
public:
    TfrFormatSettingFR(const FrameSite& site, const Selected<IPropInformationStringFormat>& objects);

    int PreferredHeight(int width) const override;
    bool NeedsSplitter() const override { return true; }
    void SetPreferredHeight(int height) override;

private:
    void LayOut() override { memo_.SetBounds(Interior()); }

    ui::Edit memo_{*this, ui::Edit::kMemoStyle};
};

}  // namespace sorvex
