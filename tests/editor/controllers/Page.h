/*
 * Builds the editor's rows for a selection of objects once, in the constructor, and lets tests
 * reach them by caption, edit them and ask which are visible.
 */
#pragma once

#include <stdexcept>

#include "editor/controllers/Controllers.h"
#include "support/Support.h"

namespace sorvex::test {

// The rows of a selection, without a window.
class Page {
public:
    Page(std::initializer_list<Aspect*> objects) { BuildRows({objects.begin(), objects.size()}, rows_); }

    std::deque<TValueInfo>& Rows() { return rows_.Items(); }

    // Hidden rows count as well.
    TValueInfo* Find(const ItemName& caption, int skipped = 0) {
        // The counter drops only on a matching caption, so skipped = 1 returns the second row of
        // that name, and null if there is just one.
        for (TValueInfo& row : Rows()) {
            if (row.Caption() == caption.text && skipped-- == 0) return &row;
        }
        return nullptr;
    }
    TValueInfo& operator[](const ItemName& caption) {
        if (!Find(caption)) throw std::out_of_range("no such row");
        return *Find(caption);
    }
    // False both for a hidden row and for one that does not exist.
    bool Shows(const ItemName& caption) { return Find(caption) && Find(caption)->IsVisible(); }

    Strings VisibleCaptions() const {
        Strings captions;
        for (const TValueInfo* row : rows_.VisibleRows()) captions.push_back(row->Caption());
        return captions;
    }

private:
    TValueInfoList rows_;
};

}  // namespace sorvex::test
