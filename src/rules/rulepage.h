#pragma once

#include "rulepages.h"
#include "ui/screen.h"

// One rules page, built from its description: title, texts, pictures, formula
// frame, the navigation rows. It holds no state; its only behaviour is moving.
class RulePage : public Screen {
    Q_OBJECT
public:
    // `beside`: a window of its own beside an exercise, without the pages' navigation (the
    // pupil's formulas at hand); Esc and its close box close it.
    explicit RulePage(const rules::Page &page, bool beside = false);

    // Centres the window, then writes the lists of the pages that have them.
    void load() override;
    // "Leggi": the page in words, as the voice reads it.
    QString spokenPage() const;

private:
    void addTexts();
    void addPictures();
    void addFrame();
    void addButtons();
    void addReading();

    const rules::Page &page_;
};
