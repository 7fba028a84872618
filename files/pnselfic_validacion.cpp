// The checks that decide whether a dialog holding a file-name field may
// close: the name must be a valid path, an input file must exist, an
// existing output file is overwritten only with the user's leave, and a
// missing directory is created, accepted or refused.
#include "files/pnselfic_interno.h"
#include "files/pnselfic_recursos.h"
#include "support/check.h"
#include "support/text.h"

#include "vormika/pnselfic.h"

#include "platform/qzardir.h"
#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/velkit/dialogo.h"

#include <string>
#include <string_view>

VK_MODULO("pnselfic (VORMIKA.DLL)")

namespace {

using namespace vk::pnselfic;

bool pregunta(Dialogo_t* padre, vk_func_mensaje_t mensaje, const WCHAR* ruta)
{
    const vk::OwnedWide texto = vk::formatted(nousar_msglocal_original_u(mensaje), ruta);
    return dlgavis_preguntar_u(padre, texto) == respuesta_si;
}

qzbool refusa(Dialogo_t* padre, vk_func_mensaje_t mensaje, const WCHAR* ruta, const WCHAR* explicacion = nullptr)
{
    pnselfic_muestra_error_fichero(padre, mensaje, ruta, explicacion);
    return FALSO;
}

qzbool comprueba_fichero_salida(const WCHAR* ruta, qzbool pregunta_sobreescribir, Dialogo_t* padre)
{
    if (pregunta_sobreescribir != CIERTO || qzdir_existe_fichero_UNICODE(ruta) != CIERTO)
        return CIERTO;
    if (qzdir_se_puede_escribir_UNICODE(ruta) != CIERTO)
        return refusa(padre, msg_pnselfic_no_se_puede_escribir, ruta);
    return pregunta(padre, msg_pnselfic_sobreescribir, ruta) ? CIERTO : FALSO;
}

qzbool comprueba_directorio(const WCHAR* ruta, qzbool falta_directorio, qzbool pregunta_crear, Dialogo_t* padre)
{
    if (qzdir_existe_directorio_UNICODE(ruta) == CIERTO)
        return CIERTO;
    if (pregunta_crear == CIERTO) {
        if (!pregunta(padre, msg_pnselfic_crear_directorio, ruta))
            return FALSO;
        if (qzdir_crea_directorios_UNICODE(ruta, CIERTO) == CIERTO)
            return CIERTO;
        return refusa(padre, msg_pnselfic_no_se_puede_escribir, ruta);
    }
    if (falta_directorio == CIERTO)
        return CIERTO;
    return refusa(padre, msg_pnselfic_no_existe_directorio, ruta);
}

} // namespace

qzbool pnselfic_se_puede_finalizar_seleccion_nombre_fichero(const WCHAR* nombre, uint32_t tipo, qzbool puede_vacio,
                                                            qzbool falta_directorio, qzbool pregunta_crear,
                                                            qzbool pregunta_sobreescribir, const WCHAR* directorio_base,
                                                            Dialogo_t* padre)
{
    const vk::OwnedWide ruta{absoluta_desde_base(nombre, directorio_base)};
    if (puede_vacio == CIERTO && ruta.get()[0] == 0)
        return CIERTO;
    WCHAR* explicacion = nullptr;
    if (qzdir_es_path_valido_explicado_UNICODE(ruta, &explicacion) != CIERTO) {
        const vk::OwnedWide propia{explicacion};
        return refusa(padre, msg_pnselfic_nombre_no_valido, ruta, propia);
    }
    switch (tipo) {
    case vk_tipo_seleccion::entrada_sin_comprobar:
    case vk_tipo_seleccion::entrada:
        if (qzdir_existe_directorio_UNICODE(ruta) == CIERTO || qzdir_existe_fichero_UNICODE(ruta) != CIERTO)
            return refusa(padre, msg_pnselfic_no_existe_fichero, ruta);
        return CIERTO;
    case vk_tipo_seleccion::salida: return comprueba_fichero_salida(ruta, pregunta_sobreescribir, padre);
    case vk_tipo_seleccion::directorio: return comprueba_directorio(ruta, falta_directorio, pregunta_crear, padre);
    default: REPORT_UNHANDLED(); return CIERTO;
    }
}

qzbool pnselfic_se_puede_finalizar_nombre_base_fichero_valido(const WCHAR* nombre_base, qzbool con_punto,
                                                              Dialogo_t* padre)
{
    const std::u16string_view nombre = nombre_base != nullptr ? nombre_base : u"";
    const bool valido = (con_punto == CIERTO || nombre.find(u'.') == std::u16string_view::npos) &&
                        (nombre.empty() || nombre.back() != u'.') &&
                        qzdir_nombre_base_valido_UNICODE(nombre_base) == CIERTO;
    if (valido)
        return CIERTO;
    return refusa(padre, msg_pnselfic_nombre_no_valido, nombre_base != nullptr ? nombre_base : u"");
}
