#include "host/start.h"

#include "host/toolkit/tema_qt.h"
#include "platform/velkit/paleta.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdlib>
#include <memory>

namespace {
std::unique_ptr<QApplication> aplicacion;
}

void vk_host_arranca(int* argc, char** argv, bool sin_pantalla)
{
    if (sin_pantalla)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
             qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    aplicacion = std::make_unique<QApplication>(*argc, argv);
    vk_aplica_tema(pnpaleta_get_dark_mode() == CIERTO);
}

bool vk_host_hay_pantalla()
{
    return aplicacion != nullptr;
}

void vk_host_termina()
{
    aplicacion.reset();
}
