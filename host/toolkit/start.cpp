#include "host/start.h"

#include "host/base/interno.h"
#include "host/toolkit/tema_qt.h"
#include "platform/velkit/paleta.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdlib>

namespace {

// A plain pointer, not an object with a destructor: a static object of this
// library is destroyed after Qt's own, and the application object cannot be
// destroyed once they are gone.
QApplication* aplicacion = nullptr;

bool vacia(const char* variable)
{
    const char* valor = vk_host::entorno(variable);
    return valor == nullptr || *valor == '\0';
}

} // namespace

void vk_host_arranca(int* argc, char** argv, bool sin_pantalla)
{
    if (aplicacion != nullptr)
        return;
    if (sin_pantalla)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else if (vacia("QT_QPA_PLATFORM") && vacia("DISPLAY") && vacia("WAYLAND_DISPLAY"))
        return;
    aplicacion = new QApplication(*argc, argv);
    // Functions given to atexit run before the statics that existed when
    // they were given, so a program that leaves main without ending the
    // toolkit still ends it while Qt can be ended.
    std::atexit(vk_host_termina);
    vk_aplica_tema(pnpaleta_get_dark_mode() == CIERTO);
}

bool vk_host_hay_pantalla()
{
    return aplicacion != nullptr;
}

void vk_host_termina()
{
    delete aplicacion;
    aplicacion = nullptr;
}
