/*
 * Passes the beep, the event handling and the font query on to Qt, and keeps the far-east flag in
 * one file-local variable that its getter and setter share.
 */
#include "system_services.h"

#include <QApplication>
#include <QFontDatabase>

namespace lex {

namespace {
bool g_farEast = false;
}

void Beep() {
    QApplication::beep();
}

void ProcessPendingWindowMessages() {
    QCoreApplication::processEvents();
}

std::vector<std::string> InstalledFontFamilies() {
    std::vector<std::string> names;
    for (const QString& family : QFontDatabase::families())
        names.push_back(family.toStdString());
    return names;
}

bool FarEastLocale() {
    return g_farEast;
}

void SetFarEastLocale(bool on) {
    g_farEast = on;
}

} // namespace lex
