#include "pattern_selector.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPalette>

namespace {

constexpr const char* kRefusedProperty = "refusedText";

QStringList allPatterns() {
    QStringList patterns;
    for (int value = 0; value < 16; ++value)
        patterns << QString::number(value, 2).rightJustified(4, QLatin1Char('0'));
    return patterns;
}

} // namespace

void configureSelector(QComboBox* box, const QString& initialText) {
    box->setEditable(true);
    // Typed texts are tried as patterns, never added to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(8);
    box->addItems(allPatterns());
    box->lineEdit()->setMaxLength(kSelectorMaxLength);
    box->completer()->setCompletionMode(QCompleter::InlineCompletion);
    box->completer()->setCaseSensitivity(Qt::CaseSensitive);
    box->setCurrentIndex(-1);
    box->setEditText(initialText);
    // Show the start of a caption too long for the box, not its end.
    box->lineEdit()->setCursorPosition(0);
}

void showSelectorVerdict(QComboBox* box, bool accepted) {
    if (selectorMarkedRefused(box) == !accepted) return;
    box->setProperty(kRefusedProperty, !accepted);
    QLineEdit* edit = box->lineEdit();
    // The hint goes on the line edit as well: assistive technology reads it
    // there as the selector's description.
    const QString hint = accepted ? QString() : kSelectorHint;
    box->setToolTip(hint);
    edit->setToolTip(hint);
    if (accepted) {
        edit->setPalette(QPalette()); // back to the inherited colours
        return;
    }
    QPalette red = edit->palette();
    red.setColor(QPalette::Text, Qt::red);
    edit->setPalette(red);
}

bool selectorMarkedRefused(const QComboBox* box) {
    return box->property(kRefusedProperty).toBool();
}

void showFirstPattern(QComboBox* box) {
    box->setCurrentIndex(0);
    // An edited text survives setCurrentIndex when the index does not change.
    box->setEditText(box->itemText(0));
}
