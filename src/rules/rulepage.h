#pragma once

#include "rulepages.h"
#include "ui/screen.h"

// One rules page, built from its description: title, texts, pictures, formula
// frame, the navigation rows. It holds no state; its only behaviour is moving.
class RulePage : public Screen {
    Q_OBJECT
public:
    explicit RulePage(const rules::Page &page);

    // Centres the window, then writes the lists of the pages that have them.
    void load() override;

private:
    void addTexts();
    void addPictures();
    void addFrame();
    void addButtons();

    const rules::Page &page_;
};
