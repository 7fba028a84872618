// The compile button. The tool is started as a program of its own with two
// separate arguments, so that no blank, quote or semicolon of a path reaches
// a command interpreter; its exit code tells nothing the user needs.
#include "vormika/compedit.h"

#include "files/compedit_config.h"
#include "files/compedit_interno.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/text.h"

#include "platform/qzardir.h"
#include "platform/qzarproc.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <cstdlib>
#include <string>

VK_MODULO("compedit (VORMIKA.DLL)")

VK_ICON(compedit_icono_recurso_compilar, compedit_datos_icono_recurso_compilar, compilar)

namespace {

constexpr const char* nombre_boton = "compilar fuente";
constexpr const char* texto_boton = "Compilar fuente";
constexpr const WCHAR* texto_finalizado = u"Compilación finalizada.";

// Nothing: the first receiver of the button, after which the caller's and the
// check run in the order they were added.
void compedit_no_hace_nada(Evento_t*) {}

void compedit_compila(Evento_t* evento, compedit_dame_fichero_t func_dame_fichero, void* dato)
{
    REQUIRE_NOT_NULL(func_dame_fichero);
    const std::string herramienta = vk::compedit::path_herramienta();
    if (qzdir_existe_fichero(herramienta.c_str()) != CIERTO) {
        const std::string mensaje = "qzdir_existe_fichero(i_PATH_TREBONIX) == CIERTO: " + herramienta;
        REPORT_MESSAGE(mensaje.c_str());
        return;
    }
    Dialogo_t* dialogo = dialogo_getDialogoAccion(evento);
    const auto ventana = static_cast<uint32_t>(dialogo != nullptr ? dialogo_obtenerHandleDeVentana(dialogo) : 0);
    const vk::OwnedAnsi fichero{func_dame_fichero(dato)};
    REQUIRE_NOT_NULL(fichero);
    const std::string handle = std::to_string(ventana);
    const char* argumentos[] = {handle.c_str(), fichero};
    const int32_t salida_comando = proceso_ejecuta_y_espera(herramienta.c_str(), argumentos, 2);
    REQUIRE(salida_comando != -1);
    dlgavis_informacion_u(dialogo, texto_finalizado);
}

} // namespace

namespace vk::compedit {

std::string path_herramienta()
{
    const char* propio = std::getenv("VORMIKA_PATH_TREBONIX");
    return propio != nullptr ? propio : VORMIKA_PATH_TREBONIX;
}

} // namespace vk::compedit

Componente_t* nousar_compedit_boton_compilar(ReceptorAccion_t* receptor, compedit_dame_fichero_t func_dame_fichero,
                                             void* dato, qzbool en_toolbar)
{
    REQUIRE_NOT_NULL_OR(func_dame_fichero, nullptr);
    Imagen_t* icono = imagen_nousar_carga_recurso(compedit_icono_recurso_compilar, 0, vk_modulo, "compilar");
    ReceptorAccion_t* primero = vk::action_receiver<compedit_no_hace_nada>();
    Componente_t* boton = nullptr;
    if (en_toolbar == CIERTO) {
        boton = tbboton_creaEx(nombre_boton, icono, texto_boton, texto_boton, primero);
    } else {
        boton = boton_creaIcono(nombre_boton, icono, primero);
        comp_setToolTip_u(boton, vk::Wide{texto_boton});
    }
    if (receptor != nullptr)
        comp_anadeReceptorAccion(boton, receptor);
    vk::on_action<compedit_compila>(boton, func_dame_fichero, dato);
    if (qzdir_existe_fichero(vk::compedit::path_herramienta().c_str()) != CIERTO)
        comp_setActivo(boton, FALSO);
    return boton;
}
