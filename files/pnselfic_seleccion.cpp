// Choosing a file or directory name: the chooser behind every file-name
// field and the launchers that run it at once.
#include "files/pnselfic_interno.h"
#include "files/pnselfic_recursos.h"
#include "files/rutas.h"
#include "support/check.h"
#include "support/text.h"

#include "vormika/pnseldir.h"
#include "vormika/pnselfic.h"

#include "platform/glifora2.h"
#include "platform/qzardir.h"
#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/ficheros.h"

#include <string>

VK_MODULO("pnselfic (VORMIKA.DLL)")

namespace vk::pnselfic {

namespace {

std::u16string texto_de(const WCHAR* texto)
{
    return texto != nullptr ? texto : u"";
}

std::u16string toma(WCHAR* texto)
{
    const OwnedWide propio{texto};
    return texto_de(propio.get());
}

/// The directory part and the name with extension of a valid file name;
/// two empty texts for anything else.
void pnselfic_separa_directorio_y_fichero(uint32_t tipo, const std::u16string& nombre,
                                          std::u16string* directorio_inicial, std::u16string* fichero_inicial)
{
    REQUIRE_TEXT_OR(directorio_inicial != nullptr, "(directorio_inicial) != NULL", );
    REQUIRE_TEXT_OR(fichero_inicial != nullptr, "(fichero_inicial) != NULL", );
    directorio_inicial->clear();
    fichero_inicial->clear();
    if (!es_de_fichero(tipo)) {
        *directorio_inicial = nombre;
        return;
    }
    if (nombre.empty() || qzdir_es_path_valido_UNICODE(nombre.c_str(), 0) != CIERTO)
        return;
    *directorio_inicial = toma(qzdir_ruta_acceso_directorio_fichero_UNICODE(nombre.c_str()));
    WCHAR* fichero = nullptr;
    qzardir_directorio_y_nombre_base_fichero_UNICODE(nombre.c_str(), CIERTO, nullptr, &fichero);
    *fichero_inicial = toma(fichero);
}

uint32_t tipo_dialogo(uint32_t tipo)
{
    return tipo == vk_tipo_seleccion::salida ? vk_dialogo_fichero::guardar : vk_dialogo_fichero::abrir_existente;
}

} // namespace

bool es_de_fichero(uint32_t tipo)
{
    switch (tipo) {
    case vk_tipo_seleccion::entrada_sin_comprobar:
    case vk_tipo_seleccion::entrada:
    case vk_tipo_seleccion::salida: return true;
    case vk_tipo_seleccion::directorio: return false;
    default: REPORT_UNHANDLED(); return false;
    }
}

WCHAR* absoluta_desde_base(const WCHAR* nombre, const WCHAR* directorio_base)
{
    const WCHAR* texto = nombre != nullptr ? nombre : u"";
    return directorio_base != nullptr ? qzardir_ruta_relativa_a_absoluta(directorio_base, texto)
                                      : widestr_nousar_copia(texto, vk_modulo, __LINE__);
}

std::u16string ruta_que_se_escribe(const WCHAR* nombre)
{
    std::u16string ruta = texto_de(nombre);
    if (ruta.empty() || !toma(qzdir_ruta_acceso_directorio_fichero_UNICODE(ruta.c_str())).empty())
        return ruta;
    std::erase(ruta, u':');
    const std::u16string exportacion = toma(dirsprog_directorio_para_ficheros_de_exportacion());
    constexpr auto reglas = rutas::locales();
    return reglas.une(reglas.sin_separador_final(exportacion), ruta);
}

void pnselfic_muestra_error_fichero(Dialogo_t* padre, vk_func_mensaje_t mensaje, const WCHAR* ruta,
                                    const WCHAR* explicacion)
{
    std::u16string texto = texto_de(nousar_msglocal_original_u(mensaje)) + u'\n' + texto_de(ruta);
    if (explicacion != nullptr && explicacion[0] != 0)
        texto += u"\n\n" + std::u16string(explicacion);
    dlgavis_fallo_u(padre, texto.c_str());
}

qzbool pnselfic_lanza_seleccion_generico(uint32_t tipo, const WCHAR* filtro, const WCHAR* directorio_inicial,
                                         WCHAR** nombre_in_out, Dialogo_t* padre)
{
    REQUIRE_NOT_NULL_OR(nombre_in_out, FALSO);
    const std::u16string nombre = texto_de(*nombre_in_out);
    if (!nombre.empty()) {
        WCHAR* explicacion = nullptr;
        if (qzdir_es_path_valido_explicado_UNICODE(nombre.c_str(), &explicacion) != CIERTO) {
            const OwnedWide propia{explicacion};
            pnselfic_muestra_error_fichero(padre, msg_pnselfic_nombre_no_valido, nombre.c_str(), propia);
            return FALSO;
        }
    }
    std::u16string directorio, fichero;
    pnselfic_separa_directorio_y_fichero(tipo, nombre, &directorio, &fichero);
    if (directorio.empty()) {
        // Only the caller's own start is ever created, never a directory the
        // user typed.
        directorio = texto_de(directorio_inicial);
        if (!directorio.empty() && qzdir_existe_directorio_UNICODE(directorio.c_str()) != CIERTO)
            qzdir_crea_directorios_UNICODE(directorio.c_str(), CIERTO);
    }

    OwnedWide elegido;
    if (es_de_fichero(tipo)) {
        const auto titulo = tipo == vk_tipo_seleccion::salida ? msg_pnselfic_guardar_como : msg_pnselfic_abrir;
        elegido.reset(pnlFiW95_SeleccionaUnFicheroConUnFiltro(
            padre, directorio.c_str(), fichero.c_str(), nousar_msglocal_original_u(titulo),
            nousar_msglocal_original_u(msg_pnselfic_archivos), filtro, 0, tipo_dialogo(tipo)));
    } else if (pnSelDir_LanzaSeleccionDirectorio_u(padre, nousar_msglocal_original_u(msg_pnselfic_abrir),
                                                   directorio.c_str(), elegido.out()) != CIERTO) {
        elegido.reset();
    }
    if (elegido == nullptr)
        return FALSO;
    widestr_nousar_destruye(nombre_in_out, vk_modulo, __LINE__);
    *nombre_in_out = elegido.release();
    return CIERTO;
}

} // namespace vk::pnselfic

namespace {

using namespace vk::pnselfic;

/// The launchers' start: the caller's text when it has one (consumed in any
/// case), else the name's directory.
vk::OwnedWide directorio_de_inicio(WCHAR** directorio_inicial, const WCHAR* nombre)
{
    vk::OwnedWide inicio;
    if (directorio_inicial != nullptr) {
        inicio = vk::OwnedWide{*directorio_inicial};
        *directorio_inicial = nullptr;
    }
    if (inicio.get() == nullptr || inicio.get()[0] == 0)
        inicio = vk::OwnedWide{qzdir_ruta_acceso_directorio_fichero_UNICODE(nombre != nullptr ? nombre : u"")};
    return inicio;
}

qzbool lanza(uint32_t tipo, const WCHAR* filtro, WCHAR** directorio_inicial, WCHAR** nombre, Dialogo_t* padre)
{
    if (nombre == nullptr) {
        REPORT_TEXT("(nombre_completo_fichero_in_out) != NULL");
        vk::OwnedWide consumido{directorio_inicial != nullptr ? *directorio_inicial : nullptr};
        if (directorio_inicial != nullptr)
            *directorio_inicial = nullptr;
        return FALSO;
    }
    const vk::OwnedWide inicio = directorio_de_inicio(directorio_inicial, *nombre);
    return pnselfic_lanza_seleccion_generico(tipo, filtro, inicio, nombre, padre);
}

qzbool lanza_ansi(uint32_t tipo, const char* filtro, char** directorio_inicial, char** nombre, Dialogo_t* padre)
{
    if (nombre == nullptr) {
        if (directorio_inicial != nullptr)
            qzarstr_destruye(directorio_inicial);
        REPORT_TEXT("(nombre_completo_fichero_in_out) != NULL");
        return FALSO;
    }
    // The wide launcher takes the start over and replaces the name in place.
    WCHAR* inicio = nullptr;
    if (directorio_inicial != nullptr) {
        inicio = glifora2_ANSI_a_UNICODE(*directorio_inicial);
        qzarstr_destruye(directorio_inicial);
    }
    const vk::Wide filtro_u{filtro};
    WCHAR* nombre_u = glifora2_ANSI_a_UNICODE(*nombre);
    const qzbool elegido = lanza(tipo, filtro_u, directorio_inicial != nullptr ? &inicio : nullptr, &nombre_u, padre);
    const vk::OwnedWide nombre_elegido{nombre_u};
    qzarstr_destruye(nombre);
    *nombre = glifora2_UNICODE_a_ANSI(nombre_elegido != nullptr ? nombre_elegido.get() : u"");
    return elegido;
}

} // namespace

qzbool pnselfic_lanza_seleccion_fichero_entrada(const char* filtro, char** directorio_inicial,
                                                char** nombre_completo_fichero_in_out, Dialogo_t* padre)
{
    return lanza_ansi(vk_tipo_seleccion::entrada, filtro, directorio_inicial, nombre_completo_fichero_in_out, padre);
}

qzbool pnselfic_lanza_seleccion_fichero_entrada_u(const WCHAR* filtro, WCHAR** directorio_inicial,
                                                  WCHAR** nombre_completo_fichero_in_out, Dialogo_t* padre)
{
    return lanza(vk_tipo_seleccion::entrada, filtro, directorio_inicial, nombre_completo_fichero_in_out, padre);
}

qzbool pnselfic_lanza_seleccion_fichero_salida(const char* filtro, char** directorio_inicial,
                                               char** nombre_completo_fichero_in_out, Dialogo_t* padre)
{
    return lanza_ansi(vk_tipo_seleccion::salida, filtro, directorio_inicial, nombre_completo_fichero_in_out, padre);
}

qzbool pnselfic_lanza_seleccion_fichero_salida_u(const WCHAR* filtro, WCHAR** directorio_inicial,
                                                 WCHAR** nombre_completo_fichero_in_out, Dialogo_t* padre)
{
    return lanza(vk_tipo_seleccion::salida, filtro, directorio_inicial, nombre_completo_fichero_in_out, padre);
}
