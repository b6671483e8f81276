#pragma once

// The carrier pattern selectors: editable combo boxes listing the sixteen
// 4-bit patterns, plus the quiet mark shown while the text the operator typed
// names no pattern.

#include <QString>

class QComboBox;

// Longest text a selector takes. Nothing valid is longer than a handful of
// characters; the cap keeps pasted novels out of every tick.
inline constexpr int kSelectorMaxLength = 64;

inline const QString kSelectorHint =
    QStringLiteral("Motif attendu : quatre chiffres 0 ou 1, par exemple 0101");

void configureSelector(QComboBox* box, const QString& initialText);

// Red text and an explanatory tooltip while refused; back to normal at once
// when accepted. Cheap when nothing changes, since it runs on every tick.
void showSelectorVerdict(QComboBox* box, bool accepted);
bool selectorMarkedRefused(const QComboBox* box);

// Puts the selector on its first item, "0000", whatever was typed into it.
void showFirstPattern(QComboBox* box);
