// Option groups: creation, options, their texts, receivers and the end of a
// group.
#include "options/radiogru_interno.h"

#include "resources/messages.h"
#include "support/check.h"
#include "support/text.h"

#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/rellamo.h"

using namespace vk::radiogru;

VK_MODULO("radiogru (VORMIKA.DLL)")

namespace {

struct Creacion
{
    const char* nombre = nullptr;
    uint32_t tipo_dato = tipo_dato::ulong;
    uint32_t tipo_valor = tipo_valor::simple;
    uint32_t* item_ulong = nullptr;
    uint32_t defecto_ulong = 0;
    uint32_t* programa_ulong = nullptr;
    qzbool* item_qzbool = nullptr;
    qzbool defecto_qzbool = FALSO;
    qzbool* programa_qzbool = nullptr;
    radiogru_func_texto_t func_texto = nullptr;
    radiogru_func_texto_alloc_t func_texto_alloc = nullptr;
    radiogru_func_texto_u_t func_texto_u = nullptr;
    radiogru_func_texto_alloc_u_t func_texto_alloc_u = nullptr;
    const char* nombre_dato = nullptr;
};

radiogru_t* radiogru_nousar_crea_generico(const Creacion& c)
{
    auto* grupo = vk::make<radiogru_t>();
    grupo->dato.tipo_dato = c.tipo_dato;
    grupo->dato.tipo_valor = c.tipo_valor;
    grupo->dato.item_valor_ulong = c.item_ulong;
    grupo->dato.valor_defecto_ulong = c.defecto_ulong;
    grupo->dato.item_valor_programa_ulong = c.programa_ulong;
    grupo->dato.item_valor_qzbool = c.item_qzbool;
    grupo->dato.valor_defecto_qzbool = c.defecto_qzbool;
    grupo->dato.item_valor_programa_qzbool = c.programa_qzbool;
    grupo->dato.nombre_dato = c.nombre_dato != nullptr ? c.nombre_dato : "";
    grupo->func_texto = c.func_texto;
    grupo->func_texto_alloc = c.func_texto_alloc;
    grupo->func_texto_u = c.func_texto_u;
    grupo->func_texto_alloc_u = c.func_texto_alloc_u;
    grupo->nombre = c.nombre != nullptr ? c.nombre : "";
    return grupo;
}

/// Wide copy of an ANSI text; the ANSI one is left to its owner.
TextoOpcional desde_ansi(const char* ansi)
{
    if (ansi == nullptr)
        return std::nullopt;
    return copia(vk::Wide{ansi});
}

TextoOpcional radiogru_texto_boton(radiogru_t* grupo, uint32_t valor, const WCHAR* texto)
{
    const bool con_funcion = grupo->func_texto_alloc != nullptr || grupo->func_texto != nullptr ||
                             grupo->func_texto_alloc_u != nullptr || grupo->func_texto_u != nullptr;
    if (con_funcion && texto != nullptr)
        REPORT_TEXT("texto == NULL");
    if (grupo->func_texto_alloc != nullptr) {
        const vk::OwnedAnsi ansi{grupo->func_texto_alloc(valor)};
        return desde_ansi(ansi);
    }
    if (grupo->func_texto != nullptr)
        return desde_ansi(grupo->func_texto(valor));
    if (grupo->func_texto_alloc_u != nullptr) {
        const vk::OwnedWide propio{grupo->func_texto_alloc_u(valor)};
        return copia(propio);
    }
    if (grupo->func_texto_u != nullptr)
        return copia(grupo->func_texto_u(valor));
    if (texto != nullptr)
        return copia(texto);
    if (grupo->dato.tipo_dato == tipo_dato::ulong)
        return std::nullopt;
    if (valor != 0 && valor != 1)
        REPORT_TEXT("valor == 1");
    return copia(nousar_original_u(valor == 0 ? msg_botones_no : msg_botones_si));
}

struct Opcion
{
    const char* nombre;
    Imagen_t* icono;
    const WCHAR* texto;
    const WCHAR* tooltip;
    const WCHAR* ayuda;
    Imagen_t* imagen;
    uint32_t fila_ini, columna_ini, fila_fin, columna_fin;
    uint32_t valor;
    const WCHAR* titulo_panel_asociado;
    Panel_t* panel_asociado;
    callback_t* callback_panel;
    callback_t* callback_texto;
    const char* nombre_dato;
    bool activo;
};

/// A refused option frees what it was handed.
void libera_opcion(Opcion& o)
{
    imagen_destruye_opcional(&o.icono);
    imagen_destruye_opcional(&o.imagen);
    callback_nousar_destruye(&o.callback_panel);
    callback_nousar_destruye(&o.callback_texto);
}

void radiogru_anade_boton(radiogru_t* grupo, Opcion o)
{
    if (!valido(grupo, __LINE__) || !mismo_dato(grupo, o.nombre_dato, __LINE__)) {
        libera_opcion(o);
        return;
    }
    if (grupo->indice_de_valor.count(o.valor) != 0) {
        REPORT_TEXT("arr_ExisteUnicaEstructuraST(radio_grupo->botones, i_boton_t, &valor, unsigned long, "
                    "i_id_valor_igual, NULL) == FALSO");
        libera_opcion(o);
        return;
    }
    auto* b = vk::make<i_boton_t>();
    b->valor = o.valor;
    b->nombre = o.nombre != nullptr ? o.nombre : "";
    b->icono = o.icono;
    b->texto = radiogru_texto_boton(grupo, o.valor, o.texto);
    b->tooltip = copia(o.tooltip);
    b->ayuda = copia(o.ayuda);
    b->imagen = o.imagen;
    b->activo = o.activo;
    b->ind_fila_ini = o.fila_ini;
    b->ind_columna_ini = o.columna_ini;
    b->ind_fila_fin = o.fila_fin;
    b->ind_columna_fin = o.columna_fin;
    b->datos_panel_asociado.titulo_panel_asociado = copia(o.titulo_panel_asociado);
    b->datos_panel_asociado.panel_asociado_opcional = o.panel_asociado;
    b->datos_panel_asociado.callback_panel_asociado_opcional = o.callback_panel;
    b->datos_panel_asociado.callback_texto_panel_asociado = o.callback_texto;
    grupo->indice_de_valor.emplace(o.valor, static_cast<uint32_t>(grupo->botones.size()));
    grupo->botones.push_back(b);
}

i_boton_t* ultimo_boton(radiogru_t* grupo, int linea)
{
    if (!valido(grupo, linea))
        return nullptr;
    if (grupo->botones.empty()) {
        REPORT_TEXT_AT("num_botones > 0", linea);
        return nullptr;
    }
    return grupo->botones.back();
}

void destruye_boton(i_boton_t* b)
{
    imagen_destruye_opcional(&b->icono);
    imagen_destruye_opcional(&b->imagen);
    callback_nousar_destruye(&b->datos_panel_asociado.callback_panel_asociado_opcional);
    callback_nousar_destruye(&b->datos_panel_asociado.callback_texto_panel_asociado);
    vk::destroy(&b);
}

} // namespace

bool vk::radiogru::valido(radiogru_t* grupo, int linea)
{
    if (grupo == nullptr) {
        REPORT_TEXT_AT("(radio_grupo) != NULL", linea);
        return false;
    }
    return true;
}

bool vk::radiogru::mismo_dato(radiogru_t* grupo, const char* nombre_dato, int linea)
{
    if (nombre_dato == nullptr || grupo->dato.nombre_dato != nombre_dato) {
        REPORT_TEXT_AT("cad_cadenas_iguales(radio_grupo->dato.nombre_dato, nombre_dato) == CIERTO", linea);
        return false;
    }
    return true;
}

bool vk::radiogru::hay_icono(const radiogru_t* grupo)
{
    for (const i_boton_t* b : grupo->botones)
        if (b->icono != nullptr)
            return true;
    return false;
}

bool vk::radiogru::hay_imagen(const radiogru_t* grupo)
{
    for (const i_boton_t* b : grupo->botones)
        if (b->imagen != nullptr)
            return true;
    return false;
}

bool vk::radiogru::hay_panel(const radiogru_t* grupo)
{
    for (const i_boton_t* b : grupo->botones)
        if (b->tiene_panel_asociado())
            return true;
    return false;
}

const WCHAR* vk::radiogru::texto_o_tooltip(const i_boton_t* boton)
{
    if (hay_texto(boton->texto))
        return ptr(boton->texto);
    if (hay_texto(boton->tooltip))
        return ptr(boton->tooltip);
    return u"";
}

void vk::radiogru::radiogru_destruye_radiogru(void** dato)
{
    auto** grupo = reinterpret_cast<radiogru_t**>(dato);
    if (grupo == nullptr || *grupo == nullptr)
        return;
    radiogru_t* g = *grupo;
    for (i_boton_t* b : g->botones)
        destruye_boton(b);
    for (i_datos_ed_asociado_t* e : g->datos_eds_asociados)
        destruye_ed_asociado(e);
    vk::destroy(&g->radiogrp);
    callback_nousar_destruye(&g->callback_receptor_boton);
    // Receivers never handed to a control are the group's to free.
    for (ReceptorItemSel_t* r : g->receptores_seleccion)
        rcp_destruye(&r);
    for (ReceptorAccion_t* r : g->receptores_accion)
        rcp_destruye(&r);
    vk::destroy(grupo);
}

// Creation.

radiogru_t* radiogru_nousar_crea_ulong(const char* nombre, uint32_t* item, radiogru_func_texto_t func_texto,
                                       radiogru_func_texto_alloc_t func_texto_alloc, const char* nombre_dato)
{
    return radiogru_nousar_crea_generico({.nombre = nombre,
                                          .item_ulong = item,
                                          .func_texto = func_texto,
                                          .func_texto_alloc = func_texto_alloc,
                                          .nombre_dato = nombre_dato});
}

radiogru_t* radiogru_nousar_crea_ulong_u(const char* nombre, uint32_t* item, radiogru_func_texto_u_t func_texto_u,
                                         radiogru_func_texto_alloc_u_t func_texto_alloc_u, const char* nombre_dato)
{
    return radiogru_nousar_crea_generico({.nombre = nombre,
                                          .item_ulong = item,
                                          .func_texto_u = func_texto_u,
                                          .func_texto_alloc_u = func_texto_alloc_u,
                                          .nombre_dato = nombre_dato});
}

radiogru_t* radiogru_nousar_crea_ulong_con_valores_por_defecto(const char* nombre, uint32_t* item,
                                                               uint32_t valor_defecto, uint32_t* item_valor_programa,
                                                               radiogru_func_texto_t func_texto,
                                                               const char* nombre_dato)
{
    return radiogru_nousar_crea_generico({.nombre = nombre,
                                          .tipo_valor = tipo_valor::con_valores_por_defecto,
                                          .item_ulong = item,
                                          .defecto_ulong = valor_defecto,
                                          .programa_ulong = item_valor_programa,
                                          .func_texto = func_texto,
                                          .nombre_dato = nombre_dato});
}

radiogru_t* radiogru_nousar_crea_ulong_con_valores_por_defecto_u(const char* nombre, uint32_t* item,
                                                                 uint32_t valor_defecto, uint32_t* item_valor_programa,
                                                                 radiogru_func_texto_u_t func_texto_u,
                                                                 radiogru_func_texto_alloc_u_t func_texto_alloc_u,
                                                                 const char* nombre_dato)
{
    return radiogru_nousar_crea_generico({.nombre = nombre,
                                          .tipo_valor = tipo_valor::con_valores_por_defecto,
                                          .item_ulong = item,
                                          .defecto_ulong = valor_defecto,
                                          .programa_ulong = item_valor_programa,
                                          .func_texto_u = func_texto_u,
                                          .func_texto_alloc_u = func_texto_alloc_u,
                                          .nombre_dato = nombre_dato});
}

radiogru_t* radiogru_nousar_crea_qzbool(const char* nombre, qzbool* item, radiogru_func_texto_t func_texto,
                                        radiogru_func_texto_alloc_t func_texto_alloc, const char* nombre_dato)
{
    return radiogru_nousar_crea_generico({.nombre = nombre,
                                          .tipo_dato = tipo_dato::booleano,
                                          .item_qzbool = item,
                                          .func_texto = func_texto,
                                          .func_texto_alloc = func_texto_alloc,
                                          .nombre_dato = nombre_dato});
}

radiogru_t* radiogru_nousar_crea_qzbool_con_valores_defecto(const char* nombre, qzbool* item, qzbool valor_defecto,
                                                            qzbool* item_valor_programa,
                                                            radiogru_func_texto_t func_texto,
                                                            radiogru_func_texto_alloc_t func_texto_alloc,
                                                            const char* nombre_dato)
{
    return radiogru_nousar_crea_generico({.nombre = nombre,
                                          .tipo_dato = tipo_dato::booleano,
                                          .tipo_valor = tipo_valor::con_valores_por_defecto,
                                          .item_qzbool = item,
                                          .defecto_qzbool = valor_defecto,
                                          .programa_qzbool = item_valor_programa,
                                          .func_texto = func_texto,
                                          .func_texto_alloc = func_texto_alloc,
                                          .nombre_dato = nombre_dato});
}

// Options.

void radiogru_nousar_anade_en_tabla_u(radiogru_t* grupo, const char* nombre, Imagen_t* icono, const WCHAR* texto,
                                      const WCHAR* tooltip, const WCHAR* ayuda, Imagen_t* imagen, uint32_t ind_fila_ini,
                                      uint32_t ind_columna_ini, uint32_t ind_fila_fin, uint32_t ind_columna_fin,
                                      uint32_t valor, const WCHAR* titulo_panel_asociado,
                                      Panel_t* panel_asociado_opcional, callback_t* callback_panel_asociado_opcional,
                                      callback_t* callback_texto_panel_asociado, const char* nombre_dato)
{
    radiogru_anade_boton(grupo, {nombre, icono, texto, tooltip, ayuda, imagen, ind_fila_ini, ind_columna_ini,
                                 ind_fila_fin, ind_columna_fin, valor, titulo_panel_asociado, panel_asociado_opcional,
                                 callback_panel_asociado_opcional, callback_texto_panel_asociado, nombre_dato, true});
}

void radiogru_nousar_anade_desactivado_en_tabla_u(radiogru_t* grupo, const char* nombre, Imagen_t* icono,
                                                  const WCHAR* texto, const WCHAR* tooltip, const WCHAR* ayuda,
                                                  Imagen_t* imagen, uint32_t ind_fila_ini, uint32_t ind_columna_ini,
                                                  uint32_t ind_fila_fin, uint32_t ind_columna_fin, uint32_t valor,
                                                  const WCHAR* titulo_panel_asociado, Panel_t* panel_asociado_opcional,
                                                  callback_t* callback_panel_asociado_opcional,
                                                  callback_t* callback_texto_panel_asociado, const char* nombre_dato)
{
    radiogru_anade_boton(grupo, {nombre, icono, texto, tooltip, ayuda, imagen, ind_fila_ini, ind_columna_ini,
                                 ind_fila_fin, ind_columna_fin, valor, titulo_panel_asociado, panel_asociado_opcional,
                                 callback_panel_asociado_opcional, callback_texto_panel_asociado, nombre_dato, false});
}

void radiogru_nousar_anade_u(radiogru_t* grupo, const char* nombre, Imagen_t* icono, const WCHAR* texto,
                             const WCHAR* tooltip, const WCHAR* ayuda, Imagen_t* imagen, uint32_t fila,
                             uint32_t columna, uint32_t valor, const WCHAR* titulo_panel_asociado,
                             Panel_t* panel_asociado_opcional, callback_t* callback_panel_asociado_opcional,
                             callback_t* callback_texto_panel_asociado, const char* nombre_dato)
{
    radiogru_anade_boton(grupo, {nombre, icono, texto, tooltip, ayuda, imagen, fila, columna, fila, columna, valor,
                                 titulo_panel_asociado, panel_asociado_opcional, callback_panel_asociado_opcional,
                                 callback_texto_panel_asociado, nombre_dato, true});
}

void radiogru_nousar_anade_desactivado_u(radiogru_t* grupo, const char* nombre, Imagen_t* icono, const WCHAR* texto,
                                         const WCHAR* tooltip, const WCHAR* ayuda, Imagen_t* imagen, uint32_t fila,
                                         uint32_t columna, uint32_t valor, const WCHAR* titulo_panel_asociado,
                                         Panel_t* panel_asociado_opcional, callback_t* callback_panel_asociado_opcional,
                                         callback_t* callback_texto_panel_asociado, const char* nombre_dato)
{
    radiogru_anade_boton(grupo, {nombre, icono, texto, tooltip, ayuda, imagen, fila, columna, fila, columna, valor,
                                 titulo_panel_asociado, panel_asociado_opcional, callback_panel_asociado_opcional,
                                 callback_texto_panel_asociado, nombre_dato, false});
}

void radiogru_nousar_anade(radiogru_t* grupo, const char* nombre, Imagen_t* icono, const char* texto,
                           const char* tooltip, const char* ayuda, Imagen_t* imagen, uint32_t fila, uint32_t columna,
                           uint32_t valor, const char* titulo_panel_asociado, Panel_t* panel_asociado_opcional,
                           callback_t* callback_panel_asociado_opcional, callback_t* callback_texto_panel_asociado,
                           const char* nombre_dato)
{
    radiogru_nousar_anade_u(grupo, nombre, icono, vk::Wide{texto}, vk::Wide{tooltip}, vk::Wide{ayuda}, imagen, fila,
                            columna, valor, vk::Wide{titulo_panel_asociado}, panel_asociado_opcional,
                            callback_panel_asociado_opcional, callback_texto_panel_asociado, nombre_dato);
}

void radiogru_desactiva_boton(radiogru_t* grupo)
{
    if (i_boton_t* b = ultimo_boton(grupo, __LINE__))
        b->activo = false;
}

void radiogru_set_texto_linea2_boton_u(radiogru_t* grupo, const WCHAR* texto)
{
    i_boton_t* b = ultimo_boton(grupo, __LINE__);
    if (b == nullptr)
        return;
    REQUIRE_TEXT_OR(!b->texto_linea2, "boton->texto_linea2 == NULL", );
    b->texto_linea2 = copia(texto);
}

void radiogru_set_tipo_cumple_boton(radiogru_t* grupo, uint32_t tipo_cumple)
{
    if (i_boton_t* b = ultimo_boton(grupo, __LINE__)) {
        b->con_tipo_cumple = true;
        b->tipo_cumple = tipo_cumple;
    }
}

void radiogru_set_margen_izquierdo_boton_imagen(radiogru_t* grupo, uint16_t pixeles)
{
    if (i_boton_t* b = ultimo_boton(grupo, __LINE__))
        b->margen_izquierdo = pixeles;
}

// Receivers.

void radiogru_anade_receptor_seleccion(radiogru_t* grupo, ReceptorItemSel_t* receptor)
{
    if (!valido(grupo, __LINE__)) {
        rcp_destruye(&receptor);
        return;
    }
    if (receptor == nullptr)
        return;
    if (grupo->radiogrp != nullptr && comp_control(grupo) != nullptr)
        comp_anadeReceptorSeleccion(comp_control(grupo), receptor);
    else
        grupo->receptores_seleccion.push_back(receptor);
}

void radiogru_anade_receptor_accion(radiogru_t* grupo, ReceptorAccion_t* receptor)
{
    if (!valido(grupo, __LINE__)) {
        rcp_destruye(&receptor);
        return;
    }
    if (receptor == nullptr)
        return;
    if (grupo->radiogrp != nullptr && comp_control(grupo) != nullptr)
        comp_anadeReceptorAccion(comp_control(grupo), receptor);
    else
        grupo->receptores_accion.push_back(receptor);
}

void radiogru_anade_receptor_boton(radiogru_t* grupo, callback_t** callback)
{
    if (!valido(grupo, __LINE__)) {
        if (callback != nullptr)
            callback_nousar_destruye(callback);
        return;
    }
    REQUIRE_NOT_NULL(callback);
    if (grupo->callback_receptor_boton != nullptr) {
        REPORT_TEXT("radio_grupo->callback_receptor_boton == NULL");
        callback_nousar_destruye(callback);
        return;
    }
    grupo->callback_receptor_boton = *callback;
    *callback = nullptr;
}

// Queries and the end of a group.

qzbool radiogru_esta_vacio(radiogru_t* grupo)
{
    if (!valido(grupo, __LINE__))
        return CIERTO;
    return grupo->botones.empty() ? CIERTO : FALSO;
}

qzbool radiogru_hay_algun_boton_con_panel_asociado(radiogru_t* grupo)
{
    if (!valido(grupo, __LINE__))
        return FALSO;
    return hay_panel(grupo) ? CIERTO : FALSO;
}

Componente_t* radiogru_get_comp(radiogru_t* grupo)
{
    if (!valido(grupo, __LINE__))
        return nullptr;
    // An empty group built has no control and so no main component.
    REQUIRE_TEXT_OR(grupo->construido, "radio_grupo->radiogrp != NULL", nullptr);
    return comp_control(grupo);
}

void radiogru_destruye_vacio(radiogru_t** grupo)
{
    REQUIRE_NOT_NULL(grupo);
    if (!valido(*grupo, __LINE__))
        return;
    REQUIRE_TEXT_OR(radiogru_esta_vacio(*grupo) == CIERTO, "radiogru_esta_vacio(*radio_grupo) == CIERTO", );
    radiogru_destruye_radiogru(reinterpret_cast<void**>(grupo));
}
