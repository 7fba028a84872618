// The three-level data panel: the exports, the record, what the panel shows
// and the writing back on accept.
#include "lists/comptrio_interno.h"

#include "resources/messages.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/message.h"

#include "platform/qzarmsgs.h"
#include "platform/velkit.h"

#include <string>

VK_MODULO("comptrio (VORMIKA.DLL)")

namespace vk::comptrio {

namespace {

VK_MESSAGE(msg_comptrio_datos_programa, "comptrio.msg", 124, 47083,
           {.es = u"Datos del programa", .en = u"Program data"})
VK_MESSAGE(msg_comptrio_datos_usuario, "comptrio.msg", 148, 47084, {.es = u"Datos del usuario", .en = u"User data"})

/// Everything the two exports may hand the builder; the plain export leaves
/// the extra datum and the callbacks taking it null, the other the plain
/// panel callbacks.
struct Argumentos
{
    void* datos_programa = nullptr;
    void* propietario_usuario = nullptr;
    void* propietario_obra = nullptr;
    void* datextra = nullptr;
    comptrio_fncptr_dame_datos_t fncptr_dame_datos_comptrio = nullptr;
    comptrio_fncptr_panel_consulta_t fncptr_panel_consulta = nullptr;
    comptrio_fncptr_panel_consulta_datextra_t fncptr_panel_consulta_datextra = nullptr;
    comptrio_fncptr_panel_edicion_t fncptr_panel_edicion = nullptr;
    comptrio_fncptr_panel_edicion_datextra_t fncptr_panel_edicion_datextra = nullptr;
    comptrio_fncptr_copia_t fncptr_copia = nullptr;
    comptrio_fncptr_crea_por_defecto_t fncptr_crea_por_defecto = nullptr;
    comptrio_fncptr_destruye_t fncptr_destruye = nullptr;
    comptrio_fncptr_panel_vacio_t fncptr_panel_vacio = nullptr;
    void* dato_panel_vacio = nullptr;
    uint16_t orientacion = 0;
    uint16_t datos_siempre_presentes = FALSO;
};

/// The fields the panel routines read, filled from the arguments.
void rellena_llamadas(datos_panel_t& datos_panel, const Argumentos& a)
{
    datos_panel.datos_programa_edicion = a.datos_programa;
    datos_panel.datextra = a.datextra;
    datos_panel.fncptr_destruye = a.fncptr_destruye;
    datos_panel.fncptr_panel_consulta = a.fncptr_panel_consulta;
    datos_panel.fncptr_panel_consulta_datextra = a.fncptr_panel_consulta_datextra;
    datos_panel.fncptr_panel_edicion = a.fncptr_panel_edicion;
    datos_panel.fncptr_panel_edicion_datextra = a.fncptr_panel_edicion_datextra;
    datos_panel.fncptr_crea_por_defecto = a.fncptr_crea_por_defecto;
    datos_panel.fncptr_copia = a.fncptr_copia;
    datos_panel.fncptr_panel_vacio = a.fncptr_panel_vacio;
    datos_panel.dato_panel_vacio = a.dato_panel_vacio;
    datos_panel.orientacion = a.orientacion;
    datos_panel.datos_siempre_presentes = a.datos_siempre_presentes == CIERTO ? CIERTO : FALSO;
}

/// On accept, the caller's slot of each level that existed gets a copy of the
/// edited data, or is cleared when the level was deleted.
void escribe_nivel(datos_panel_t* datos_panel, void** datos, void* copia)
{
    if (*datos != nullptr)
        datos_panel->fncptr_destruye(datos);
    if (copia != nullptr)
        *datos = datos_panel->fncptr_copia(copia);
}

void escribe_datos(Evento_t*, datos_panel_t* datos_panel, void* propietario_usuario, void* propietario_obra,
                   comptrio_fncptr_dame_datos_t fncptr_dame_datos_comptrio)
{
    REQUIRE_NOT_NULL(datos_panel);
    if (datos_panel->existe_usuario == CIERTO) {
        void** datos_usuario = fncptr_dame_datos_comptrio(propietario_usuario);
        REQUIRE_NOT_NULL(datos_usuario);
        escribe_nivel(datos_panel, datos_usuario, datos_panel->datos_usuario_edicion);
    }
    if (datos_panel->existe_obra == CIERTO) {
        void** datos_obra = fncptr_dame_datos_comptrio(propietario_obra);
        REQUIRE_NOT_NULL(datos_obra);
        escribe_nivel(datos_panel, datos_obra, datos_panel->datos_obra_edicion);
    }
}

/// With fewer than two levels there is nothing to compare: the caller's own
/// panel of the level there is, over the caller's datum itself.
Panel_t* panel_de_un_nivel(const Argumentos& a, void** datos_usuario, void** datos_obra)
{
    datos_panel_t llamadas;
    rellena_llamadas(llamadas, a);
    if (datos_obra != nullptr && *datos_obra != nullptr)
        return panel_edicion(&llamadas, datos_obra, titulo_de(Nivel::obra));
    if (datos_usuario != nullptr && *datos_usuario != nullptr)
        return panel_edicion(&llamadas, datos_usuario, titulo_de(Nivel::usuario));
    void* datos_programa = a.datos_programa;
    REQUIRE_TEXT_OR(datos_programa != nullptr, "datos_programa != NULL", nullptr);
    return panel_consulta(&llamadas, datos_programa, titulo_programa());
}

Panel_t* comptrio_panel_edicion_generico(const Argumentos& a)
{
    void* datos_programa = a.datos_programa;
    REQUIRE_TEXT_OR(datos_programa == nullptr || a.fncptr_panel_consulta != nullptr ||
                        a.fncptr_panel_consulta_datextra != nullptr,
                    "fncptr_panel_consulta != NULL || fncptr_panel_consulta_datextra != NULL", nullptr);
    REQUIRE_TEXT_OR(a.fncptr_panel_edicion != nullptr || a.fncptr_panel_edicion_datextra != nullptr,
                    "fncptr_panel_edicion != NULL || fncptr_panel_edicion_datextra != NULL", nullptr);
    const comptrio_fncptr_copia_t fncptr_copia = a.fncptr_copia;
    const comptrio_fncptr_crea_por_defecto_t fncptr_crea_por_defecto = a.fncptr_crea_por_defecto;
    const comptrio_fncptr_destruye_t fncptr_destruye = a.fncptr_destruye;
    const comptrio_fncptr_dame_datos_t fncptr_dame_datos_comptrio = a.fncptr_dame_datos_comptrio;
    REQUIRE_NOT_NULL_OR(fncptr_copia, nullptr);
    REQUIRE_NOT_NULL_OR(fncptr_crea_por_defecto, nullptr);
    REQUIRE_NOT_NULL_OR(fncptr_destruye, nullptr);
    REQUIRE_NOT_NULL_OR(fncptr_dame_datos_comptrio, nullptr);

    void** datos_usuario = fncptr_dame_datos_comptrio(a.propietario_usuario);
    void** datos_obra = fncptr_dame_datos_comptrio(a.propietario_obra);
    REQUIRE_TEXT_OR(datos_programa != nullptr || datos_usuario != nullptr || datos_obra != nullptr,
                    "datos_programa != NULL || datos_usuario != NULL || datos_obra != NULL", nullptr);
    if (a.datos_siempre_presentes == CIERTO) {
        REQUIRE_NOT_NULL_OR(datos_usuario, nullptr);
        REQUIRE_NOT_NULL_OR(datos_obra, nullptr);
        REQUIRE_NOT_NULL_OR(*datos_usuario, nullptr);
        REQUIRE_NOT_NULL_OR(*datos_obra, nullptr);
    }
    const int niveles = (datos_programa != nullptr) + (datos_usuario != nullptr) + (datos_obra != nullptr);
    if (niveles < 2)
        return panel_de_un_nivel(a, datos_usuario, datos_obra);

    auto* datos_panel = vk::make<datos_panel_t>();
    rellena_llamadas(*datos_panel, a);
    if (datos_usuario != nullptr && *datos_usuario != nullptr)
        datos_panel->datos_usuario_edicion = fncptr_copia(*datos_usuario);
    if (datos_obra != nullptr && *datos_obra != nullptr)
        datos_panel->datos_obra_edicion = fncptr_copia(*datos_obra);
    datos_panel->existe_usuario = datos_usuario != nullptr ? CIERTO : FALSO;
    datos_panel->existe_obra = datos_obra != nullptr ? CIERTO : FALSO;

    Panel_t* panel = panel_creaConDisposicion("comptrio", dispborde_creaDisposicionEnBordes());
    Panel_t* contenedor = panel_creaConDisposicion("contenedor", dispcapa_creaDisposicionEnCapas());
    eleccion_inicial(contenedor, datos_panel);
    panel_setEnBorde(panel, contenedor, vk_borde::centro);
    panel_setEnBorde(panel, barra_botones(contenedor, datos_panel), vk_borde::norte);

    Componente_t* comp = panel_getComp(panel);
    vk::tie(comp, datos_panel);
    vk::on_event<escribe_datos>(comp, vk_evento::aceptado, datos_panel, a.propietario_usuario, a.propietario_obra,
                                fncptr_dame_datos_comptrio);
    return panel;
}

} // namespace

datos_panel_t::~datos_panel_t()
{
    if (fncptr_destruye == nullptr)
        return;
    if (datos_usuario_edicion != nullptr)
        fncptr_destruye(&datos_usuario_edicion);
    if (datos_obra_edicion != nullptr)
        fncptr_destruye(&datos_obra_edicion);
}

void** copia_de(datos_panel_t* datos_panel, Nivel nivel)
{
    return nivel == Nivel::usuario ? &datos_panel->datos_usuario_edicion : &datos_panel->datos_obra_edicion;
}

comptrio_modo_t modo_de(Nivel nivel)
{
    return nivel == Nivel::usuario ? modo::usuario : modo::obra;
}

bool muestra_nivel(comptrio_modo_t m, Nivel nivel)
{
    if (nivel == Nivel::usuario)
        return m == modo::usuario || m == modo::programa_usuario || m == modo::usuario_obra;
    return m == modo::obra || m == modo::programa_obra || m == modo::usuario_obra;
}

const WCHAR* titulo_programa()
{
    return nousar_msglocal_original_u(msg_comptrio_datos_programa);
}

const WCHAR* titulo_de(Nivel nivel)
{
    return nivel == Nivel::usuario ? nousar_msglocal_original_u(msg_comptrio_datos_usuario)
                                   : nousar_original_u(msg_entorno_datos_obra);
}

// The panel of one kind (consultation or editing) from the builder the caller
// gave for it: a plain one, which wants no extra data, or one that takes the
// extra data, which must then be there. `nombre_con_extra` names the latter
// in the internal errors.
template <class Datos, class Simple, class ConExtra>
Panel_t* panel_de(Simple simple, ConExtra con_extra, void* datextra, Datos datos, const WCHAR* titulo,
                  const std::string& nombre_con_extra)
{
    if (simple != nullptr) {
        REQUIRE_TEXT_OR(datextra == nullptr, "datextra == NULL", nullptr);
        REQUIRE_TEXT_OR(con_extra == nullptr, (nombre_con_extra + " == NULL").c_str(), nullptr);
        return simple(datos, titulo);
    }
    REQUIRE_NOT_NULL_OR(datextra, nullptr);
    REQUIRE_TEXT_OR(con_extra != nullptr, ("(" + nombre_con_extra + ") != NULL").c_str(), nullptr);
    return con_extra(datos, datextra, titulo);
}

Panel_t* panel_consulta(const datos_panel_t* datos_panel, void* datos, const WCHAR* titulo)
{
    return panel_de(datos_panel->fncptr_panel_consulta, datos_panel->fncptr_panel_consulta_datextra,
                    datos_panel->datextra, datos, titulo, "fncptr_panel_consulta_datextra");
}

Panel_t* panel_edicion(const datos_panel_t* datos_panel, void** datos, const WCHAR* titulo)
{
    return panel_de(datos_panel->fncptr_panel_edicion, datos_panel->fncptr_panel_edicion_datextra,
                    datos_panel->datextra, datos, titulo, "fncptr_panel_edicion_datextra");
}

Panel_t* panel_de_nivel(datos_panel_t* datos_panel, Nivel nivel)
{
    return panel_edicion(datos_panel, copia_de(datos_panel, nivel), titulo_de(nivel));
}

void eleccion_inicial(Panel_t* contenedor, datos_panel_t* datos_panel)
{
    if (datos_panel->modo != modo::ninguno)
        return;
    Panel_t* panel = nullptr;
    if (datos_panel->datos_obra_edicion != nullptr) {
        panel = panel_de_nivel(datos_panel, Nivel::obra);
        datos_panel->modo = modo::obra;
    } else if (datos_panel->datos_usuario_edicion != nullptr) {
        panel = panel_de_nivel(datos_panel, Nivel::usuario);
        datos_panel->modo = modo::usuario;
    } else if (datos_panel->datos_programa_edicion != nullptr) {
        panel = panel_consulta(datos_panel, datos_panel->datos_programa_edicion, titulo_programa());
        datos_panel->modo = modo::programa;
    } else if (datos_panel->fncptr_panel_vacio != nullptr) {
        panel = datos_panel->fncptr_panel_vacio(datos_panel->dato_panel_vacio);
    }
    if (panel != nullptr)
        panel_anadePanel(contenedor, panel);
}

void muestra_modo(Panel_t* contenedor, datos_panel_t* datos_panel, comptrio_modo_t m)
{
    const bool con_programa = m == modo::programa || m == modo::programa_usuario || m == modo::programa_obra;
    if (con_programa)
        REQUIRE_NOT_NULL(datos_panel->datos_programa_edicion);
    if (muestra_nivel(m, Nivel::usuario))
        REQUIRE_NOT_NULL(datos_panel->datos_usuario_edicion);
    if (muestra_nivel(m, Nivel::obra))
        REQUIRE_NOT_NULL(datos_panel->datos_obra_edicion);
    if (datos_panel->modo == m)
        return;
    if (dispcapa_numeroDeCapas(contenedor) > 0 && dispcapa_cerrar(contenedor, 0, CIERTO) != CIERTO)
        return;
    datos_panel->modo = m;
    Panel_t* panel = nullptr;
    switch (m) {
    case modo::programa:
        panel = panel_consulta(datos_panel, datos_panel->datos_programa_edicion, titulo_programa());
        break;
    case modo::usuario: panel = panel_de_nivel(datos_panel, Nivel::usuario); break;
    case modo::obra: panel = panel_de_nivel(datos_panel, Nivel::obra); break;
    case modo::programa_usuario:
    case modo::programa_obra:
    case modo::usuario_obra: panel = panel_comparacion(datos_panel, m); break;
    default: REPORT_UNHANDLED(); return;
    }
    if (panel != nullptr)
        panel_anadePanel(contenedor, panel);
}

} // namespace vk::comptrio

Panel_t* comptrio_nousar_panel_edicion(void* datos_programa, void* propietario_usuario, void* propietario_obra,
                                       comptrio_fncptr_dame_datos_t fncptr_dame_datos_comptrio,
                                       comptrio_fncptr_panel_consulta_t fncptr_panel_consulta,
                                       comptrio_fncptr_panel_edicion_t fncptr_panel_edicion,
                                       comptrio_fncptr_copia_t fncptr_copia,
                                       comptrio_fncptr_crea_por_defecto_t fncptr_crea_por_defecto,
                                       comptrio_fncptr_destruye_t fncptr_destruye,
                                       comptrio_fncptr_panel_vacio_t fncptr_panel_vacio, void* dato_panel_vacio,
                                       uint16_t orientacion, uint16_t datos_siempre_presentes)
{
    return vk::comptrio::comptrio_panel_edicion_generico({.datos_programa = datos_programa,
                                                          .propietario_usuario = propietario_usuario,
                                                          .propietario_obra = propietario_obra,
                                                          .fncptr_dame_datos_comptrio = fncptr_dame_datos_comptrio,
                                                          .fncptr_panel_consulta = fncptr_panel_consulta,
                                                          .fncptr_panel_edicion = fncptr_panel_edicion,
                                                          .fncptr_copia = fncptr_copia,
                                                          .fncptr_crea_por_defecto = fncptr_crea_por_defecto,
                                                          .fncptr_destruye = fncptr_destruye,
                                                          .fncptr_panel_vacio = fncptr_panel_vacio,
                                                          .dato_panel_vacio = dato_panel_vacio,
                                                          .orientacion = orientacion,
                                                          .datos_siempre_presentes = datos_siempre_presentes});
}

Panel_t* comptrio_nousar_panel_edicion_datextra(
    void* datos_programa, void* propietario_usuario, void* propietario_obra, void* datextra,
    comptrio_fncptr_dame_datos_t fncptr_dame_datos_comptrio,
    comptrio_fncptr_panel_consulta_datextra_t fncptr_panel_consulta_datextra,
    comptrio_fncptr_panel_edicion_datextra_t fncptr_panel_edicion_datextra, comptrio_fncptr_copia_t fncptr_copia,
    comptrio_fncptr_crea_por_defecto_t fncptr_crea_por_defecto, comptrio_fncptr_destruye_t fncptr_destruye,
    comptrio_fncptr_panel_vacio_t fncptr_panel_vacio, void* dato_panel_vacio, uint16_t orientacion,
    uint16_t datos_siempre_presentes)
{
    return vk::comptrio::comptrio_panel_edicion_generico(
        {.datos_programa = datos_programa,
         .propietario_usuario = propietario_usuario,
         .propietario_obra = propietario_obra,
         .datextra = datextra,
         .fncptr_dame_datos_comptrio = fncptr_dame_datos_comptrio,
         .fncptr_panel_consulta_datextra = fncptr_panel_consulta_datextra,
         .fncptr_panel_edicion_datextra = fncptr_panel_edicion_datextra,
         .fncptr_copia = fncptr_copia,
         .fncptr_crea_por_defecto = fncptr_crea_por_defecto,
         .fncptr_destruye = fncptr_destruye,
         .fncptr_panel_vacio = fncptr_panel_vacio,
         .dato_panel_vacio = dato_panel_vacio,
         .orientacion = orientacion,
         .datos_siempre_presentes = datos_siempre_presentes});
}
