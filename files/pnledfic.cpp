// The dialog that opens a file at an error: the editor's panel, the piece of
// text selected once the dialog shows, and a save when the user accepts.
#include "vormika/pnledfic.h"

#include "files/compedit_interno.h"
#include "support/check.h"
#include "support/handler.h"

#include "platform/qzardir.h"
#include "platform/velkit.h"

#include <string>

VK_MODULO("pnledfic (VORMIKA.DLL)")

namespace {

void pnledfic_selecciona_error(Evento_t*, edicion_t* edicion, uint32_t inicio, uint32_t longitud)
{
    edfictxt_seleccionaFragmento(edicion, inicio, longitud);
}

void guarda(Evento_t*, edicion_t* edicion)
{
    edfictxt_edicion_guardaFichero(edicion);
}

} // namespace

int16_t pnledfic_editarFicheroConErrores(Dialogo_t* padre, const WCHAR* titulo, uint32_t inicio, uint32_t longitud,
                                         const char* path, edfictxt_fnc_control_versiones_t fnc_get,
                                         edfictxt_fnc_control_versiones_t fnc_check_out, qzbool compilar)
{
    const char* rutaCompleta = path != nullptr ? path : "";
    if (qzdir_existe_fichero(rutaCompleta) != CIERTO) {
        const std::string mensaje = std::string("qzdir_existe_fichero(rutaCompleta): ") + rutaCompleta;
        REPORT_MESSAGE(mensaje.c_str());
        return 0;
    }
    edicion_t* edicion = nullptr;
    Panel_t* panel = edfictxt_panelEditIndividual(&edicion);
    edfictxt_edicion_leeFichero(rutaCompleta, fnc_get, fnc_check_out, compilar, edicion);
    Componente_t* comp = panel_getComp(panel);
    vk::on_event<pnledfic_selecciona_error>(comp, vk_evento::mostrado, edicion, inicio, longitud);
    vk::on_event<guarda>(comp, vk_evento::aceptado, edicion);
    comp_destruyeDato(comp, vk::edfictxt::tipo_edicion(), edicion, vk::edfictxt::destruye_atado);
    // OK saves; Cancel, Escape and the close control leave the file alone.
    return static_cast<int16_t>(dlgokcan_lanzaDialogoAceptado_u("editarFichero", padre, titulo, panel, CIERTO));
}
