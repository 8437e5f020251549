#include "system_services.h"

#include <QApplication>
#include <QFontDatabase>

namespace lex {

namespace {
bool g_farEast = false;
int g_beeps = 0;
} // namespace

void Beep() {
    ++g_beeps;
    QApplication::beep();
}

int BeepCount() {
    return g_beeps;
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
