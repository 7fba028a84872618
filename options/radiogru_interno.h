// The records of the option groups and the operations their files share.
// Internal to the library.
#pragma once

#include "vormika/grupanel.h"
#include "vormika/radiogru.h"

#include "support/memory.h"

#include "platform/velkit.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

/// A text that may be absent (null) or empty.
using radiogru_texto = std::optional<std::u16string>;

namespace vk::radiogru {

inline const WCHAR* ptr(const radiogru_texto& t)
{
    return t ? t->c_str() : nullptr;
}
inline radiogru_texto copia(const WCHAR* t)
{
    return t != nullptr ? radiogru_texto{std::u16string{t}} : std::nullopt;
}
inline bool hay_texto(const radiogru_texto& t)
{
    return t && !t->empty();
}

inline constexpr uint32_t ninguno = VK_NINGUNO;

/// How the options are shown.
namespace presentacion {
inline constexpr uint32_t radios = 0;
inline constexpr uint32_t boton_seleccion_imagen = 1;
inline constexpr uint32_t botones_imagen = 2;
inline constexpr uint32_t lista_grupanel = 3;
inline constexpr uint32_t desplegable = 4;
} // namespace presentacion

namespace tipo_dato {
inline constexpr uint32_t ulong = 0;
inline constexpr uint32_t booleano = 1;
} // namespace tipo_dato

namespace tipo_valor {
inline constexpr uint32_t simple = 0;
inline constexpr uint32_t con_valores_por_defecto = 1;
} // namespace tipo_valor

/// Who provides the panel the radios go into.
namespace contenedor_radios {
inline constexpr uint32_t creado_por_radiogru = 0;
inline constexpr uint32_t grid_usuario = 1;
inline constexpr uint32_t tabla_usuario = 2;
} // namespace contenedor_radios

/// What shows the selected option's panel.
namespace contenedor {
inline constexpr uint32_t ninguno = 0; // each panel beside or under its radio
inline constexpr uint32_t capas = 1;
inline constexpr uint32_t dinamico = 2;
inline constexpr uint32_t solapas = 3;
inline constexpr uint32_t botones = 4;
} // namespace contenedor

/// Where the container goes.
namespace posicion {
inline constexpr uint32_t abajo = 0;
inline constexpr uint32_t derecha = 1;
inline constexpr uint32_t derecha_centrado = 2;
inline constexpr uint32_t abajo_en_bordes = 3;
inline constexpr uint32_t derecha_en_bordes = 4;
} // namespace posicion

/// Separator lines between the options and the container.
namespace linea {
inline constexpr uint32_t sin_linea = 0;
inline constexpr uint32_t con_linea = 1;
inline constexpr uint32_t simple = 2;
inline constexpr uint32_t simple_b = 3;
inline constexpr uint32_t con_linea_b = 4;
inline constexpr uint32_t sin_linea_b = 5;
} // namespace linea

/// How the options' panels follow the selection.
namespace visibilidad {
inline constexpr uint32_t desactivar = 0;
inline constexpr uint32_t ocultar = 1;
inline constexpr uint32_t ocultar_y_redimensionar = 2;
} // namespace visibilidad

/// The title styles are the public ones; a group starts with its title above.
namespace titulo {
using namespace ::radiogru_titulo;
inline constexpr uint32_t inicial = encima;
} // namespace titulo

/// Group-panel styles the groups use.
inline constexpr uint32_t estilo_grupanel_radio = grupanel_estilo::titulo;
inline constexpr uint32_t estilo_grupanel_con_borde = grupanel_estilo::borde;
/// Table cells of the radios: room around each, and no expansion.
inline constexpr uint16_t margen_celda_tabla = 3;
/// What each call of the left-margin setter adds to the container.
inline constexpr uint16_t incremento_margen_capas = 15;
/// Indentation of a panel under its radio.
inline constexpr uint16_t indentacion_panel_debajo = 15;
/// The tooltip box is never narrower.
inline constexpr uint32_t ancho_minimo_cuadro_tooltip = 200;
/// Icons taller than this get room above and below in their prefix.
inline constexpr uint32_t alto_icono_sin_margen = 16;
inline constexpr uint16_t margen_icono_alto = 2;
/// The compliance backgrounds of picture buttons.
inline constexpr uint32_t cumple_no = 0;
inline constexpr uint32_t cumple_si = 1;

} // namespace vk::radiogru

/// One option.
struct i_boton_t
{
    uint32_t valor = 0;
    std::string nombre;
    Imagen_t* icono = nullptr;
    radiogru_texto texto, texto_linea2, tooltip, ayuda;
    Imagen_t* imagen = nullptr;
    bool activo = true;
    uint16_t margen_izquierdo = 0;
    uint32_t ind_fila_ini = vk::radiogru::ninguno, ind_columna_ini = vk::radiogru::ninguno;
    uint32_t ind_fila_fin = vk::radiogru::ninguno, ind_columna_fin = vk::radiogru::ninguno;
    struct
    {
        radiogru_texto titulo_panel_asociado;
        Panel_t* panel_asociado_opcional = nullptr;
        callback_t* callback_panel_asociado_opcional = nullptr;
        callback_t* callback_texto_panel_asociado = nullptr;
        Panel_t* panel_asociado_en_capas_aceptando_visible = nullptr;
        uint32_t ind_panel_en_capas = vk::radiogru::ninguno;
    } datos_panel_asociado;
    bool con_tipo_cumple = false;
    uint32_t tipo_cumple = 0;

    bool tiene_panel_asociado() const
    {
        return datos_panel_asociado.panel_asociado_opcional != nullptr ||
               datos_panel_asociado.callback_panel_asociado_opcional != nullptr;
    }
};

struct i_datos_ed_asociado_t;

/// What joins a record of a row shown for some values to the component it
/// shows: each side may die first; the one that dies first marks it, the
/// other frees it.
struct EnlaceEdAsociado
{
    i_datos_ed_asociado_t* registro = nullptr;
    bool comp_vivo = true;
    bool registro_vivo = true;
};
VK_TYPE_TAG(EnlaceEdAsociado);

/// A row or component shown only for some values.
struct i_datos_ed_asociado_t
{
    i_edit_t* ed = nullptr;
    Componente_t* comp = nullptr;
    radiogru_func_visible_t func_visible = nullptr;
    std::optional<std::vector<uint32_t>> valores; // absent: every value
    uint32_t tipo_visibilidad = 0;
    EnlaceEdAsociado* enlace = nullptr;
    /// The row or component died before the group: nothing left to show.
    bool muerto = false;
};

/// A picture button of the picture form.
struct i_boton_radiogrp_t
{
    i_boton_t* boton = nullptr;
    Panel_t* panel_dinamico = nullptr;
};

/// The live control of a built group.
struct radiogru_radiogrp_t
{
    uint32_t tipo_presentacion = 0;
    Componente_t* comp_radiogrp = nullptr; // the radio group's component
    RadioGrupo_t* radiogrp = nullptr;
    std::vector<i_boton_radiogrp_t> botones_radiogrp;
    uint32_t* ind_seleccion = nullptr;
    uint32_t indice_actual = vk::radiogru::ninguno;
    Componente_t* comp_cajasel = nullptr;
};

/// The container of the options' panels of one built panel.
struct i_datos_panel_capas_t
{
    uint32_t tipo_contenedor = vk::radiogru::contenedor::ninguno;
    Panel_t* panel_capas_vormika_asociados = nullptr;
    Panel_t* panel_dinamico_panel_asociado = nullptr;
    Componente_t* solapas = nullptr;
    Panel_t* panel_solapas_como_botones = nullptr;
    std::vector<Componente_t*> componentes_botones_solapas_como_botones;
    std::vector<Componente_t*> componentes_textos_solapas_como_botones;
    bool con_scroll_vertical = false;
    uint16_t margenes[4] = {0, 0, 0, 0}; // top, bottom, left, right
};
VK_TYPE_TAG(i_datos_panel_capas_t);

struct radiogru_t
{
    struct
    {
        uint32_t tipo_dato = 0;
        uint32_t tipo_valor = 0;
        uint32_t* item_valor_ulong = nullptr;
        uint32_t valor_defecto_ulong = 0;
        uint32_t* item_valor_programa_ulong = nullptr;
        qzbool* item_valor_qzbool = nullptr;
        qzbool valor_defecto_qzbool = 0;
        qzbool* item_valor_programa_qzbool = nullptr;
        std::string nombre_dato;
    } dato;
    std::vector<i_boton_t*> botones;
    /// The index of the option that holds each value, so that adding and
    /// looking up stay constant in time however many options there are.
    std::unordered_map<uint32_t, uint32_t> indice_de_valor;
    radiogru_func_texto_t func_texto = nullptr;
    radiogru_func_texto_alloc_t func_texto_alloc = nullptr;
    radiogru_func_texto_u_t func_texto_u = nullptr;
    radiogru_func_texto_alloc_u_t func_texto_alloc_u = nullptr;
    std::vector<i_datos_ed_asociado_t*> datos_eds_asociados;
    std::string nombre;
    radiogru_radiogrp_t* radiogrp = nullptr;
    /// Built once: an empty group is built too, though it has no control.
    bool construido = false;
    uint32_t indice_boton_dato_para_dialogo_cambios = 0;
    uint32_t indice_boton_seleccionado_en_edicion = 0;
    uint32_t indice_boton_seleccionado_en_edicion_anterior = 0;
    uint32_t indice_boton_seleccionado_en_edicion_valor_programa = 0;
    bool con_seleccion_inicial = false;
    uint32_t seleccion_inicial = 0;
    radiogru_texto titulo_radiogrupo_opcional;
    uint32_t tipo_titulo = vk::radiogru::titulo::inicial;
    struct
    {
        uint32_t tipo_contenedor_panel_radios = vk::radiogru::contenedor_radios::creado_por_radiogru;
        Panel_t* panel_grid_creado_por_radiogru = nullptr;
        Panel_t* panel_grid_usuario = nullptr;
        Panel_t* panel_tabla_usuario = nullptr;
        Panel_t* panel_grid_simula_radiogrp = nullptr;
        Panel_t* panel_principal_radios = nullptr;
    } contenedor_panel_radios;
    bool disponer_botones_en_horizontal = false;
    bool con_marco_panel_botones = false;
    uint32_t atributo_ancho_maximo_caracteres_texto_radio = vk::radiogru::ninguno;
    bool con_linea_separadora_entre_cada_radio = false;
    uint32_t alineacion_radios = radiogru_alineacion_radios::izquierda;
    bool con_botones_juntos = false;
    uint16_t margenes_panel_radios[4] = {0, 0, 0, 0}; // top, bottom, left, right
    uint32_t tipo_aspecto_boton_imagen = 0;
    bool con_texto_en_boton_imagen = false;
    bool con_celdas_mismo_tamano_boton_imagen = true;
    bool con_margen_extra_boton_imagen = false;
    uint32_t alineacion_botones_imagenes[2] = {vk_alinea::izquierda, vk_alinea::arriba};
    uint32_t num_columnas_radios = vk::radiogru::ninguno;
    uint32_t num_lineas_visibles_popup = vk::radiogru::ninguno;
    uint16_t ancho_maximo_pixels_popup = 65535;
    uint16_t ancho_minimo_pixels_popup = 65535;
    bool puede_tener_foco_popup = true;
    radiogru_texto tooltip_popup;
    bool atributo_con_vormika_asociados_debajo_de_cada_boton = false;
    bool aceptar_solo_capa_visible = true;
    uint32_t tipo_visibilidad_vormika_asociados = vk::radiogru::visibilidad::ocultar;
    bool con_scroll_vertical_vormika_asociados = false;
    uint16_t margenes_panel_capas[4] = {0, 0, 0, 0}; // top, bottom, left, right
    uint32_t alineacion_panel_imagen_asociada = radiogru_imagen_asociada::debajo;
    bool con_borde_en_panel_imagen_asociada = true;
    bool con_margen_doble_panel_imagen_asociada = false;
    uint32_t color_fondo_panel_imagen_asociada = 0xFFFFFF;
    bool con_cuadro_tooltip = false;
    bool atributo_permitir_finalizar_con_seleccion_incorrecta = false;
    callback_t* callback_receptor_boton = nullptr;
    std::vector<ReceptorItemSel_t*> receptores_seleccion;
    std::vector<ReceptorAccion_t*> receptores_accion;

    // What the built panel shows besides the options and follows the
    // selection with: the picture panel or its toolbar entry, the tooltip box.
    Panel_t* panel_imagenes = nullptr;
    ArbolMenu_t* opcion_menu_imagen = nullptr;
    Panel_t* panel_tooltips = nullptr;
    /// The dialog title and columns of the picking dialog.
    radiogru_texto titulo_dialogo_imagen;
    uint32_t columnas_dialogo_imagen = vk::radiogru::ninguno;
    /// The picking dialog opened by itself already.
    bool seleccion_imagen_pedida = false;
};

namespace vk::radiogru {

// Registry (radiogru_registro.cpp).
/// Reports a null group; answers whether it is there.
bool valido(radiogru_t* grupo, int linea);
bool mismo_dato(radiogru_t* grupo, const char* nombre_dato, int linea);
void radiogru_destruye_radiogru(void** grupo);
bool hay_icono(const radiogru_t* grupo);
bool hay_imagen(const radiogru_t* grupo);
bool hay_panel(const radiogru_t* grupo);
/// The text a person reads for an option: its text, else its tooltip, else
/// nothing.
const WCHAR* texto_o_tooltip(const i_boton_t* boton);

// Values and the live control (radiogru_seleccion.cpp).
uint32_t radiogru_valor_nulo(const radiogru_t* grupo);
uint32_t valor_de_indice(const radiogru_t* grupo, uint32_t indice);
uint32_t radiogru_indice_boton_de_valor(const radiogru_t* grupo, uint32_t valor, bool conservar_inactivo);
radiogru_radiogrp_t* radiogru_crea_radiogrp(radiogru_t* grupo, uint32_t presentacion);
/// The live control's own index of the selection.
uint32_t indice_control(const radiogru_t* grupo);
void radiogru_conecta_radiogrp(radiogru_t* grupo, Componente_t* comp);
void registra_finalizar(radiogru_t* grupo, Componente_t* ancla);
void anade_aceptar(radiogru_t* grupo, Componente_t* comp);
void radiogru_aplica_eds_asociados(radiogru_t* grupo, uint32_t valor);
/// Frees a record of a row shown for some values, leaving its link to the
/// component when that is still alive.
void destruye_ed_asociado(i_datos_ed_asociado_t* registro);
/// Selects an index as code does (Part of the set-value road).
void radiogru_pon_seleccion(radiogru_t* grupo, uint32_t indice, bool notificar);
Componente_t* comp_control(const radiogru_t* grupo);

} // namespace vk::radiogru

// Building (radiogru_construccion.cpp).
struct OpcionesPanelGrupo
{
    uint32_t presentacion = vk::radiogru::presentacion::radios;
    uint32_t num_filas = 1;
    /// Builder B: the container asked for, its line and its place.
    uint32_t contenedor = vk::radiogru::contenedor::ninguno;
    uint32_t tipo_linea = vk::radiogru::linea::sin_linea;
    uint32_t posicion = vk::radiogru::posicion::abajo;
    /// Builder A: where the container goes back to the caller (may be null).
    Panel_t** panel_capas = nullptr;
    bool exige_panel_capas = false;
    /// The picture forms.
    uint32_t aspecto = 0;
    const WCHAR* titulo_dialogo = nullptr;
    uint32_t columnas_dialogo = vk::radiogru::ninguno;
    bool con_tamano_iconos = false;
    /// radiogru_panel_grid_horizontal: cells placed row by row first.
    uint32_t columnas_fijas = 0;
    /// The caller's grid is the result itself.
    bool en_grid_usuario = false;
};

namespace vk::radiogru {
/// Builder A: the group's title on the whole; the container (when asked
/// for) handed back.
Panel_t* radiogru_panel_generico(radiogru_t* grupo, const OpcionesPanelGrupo& opciones);
/// Builder B: the container placed by the builder.
Panel_t* radiogru_crea_panel_con_capas(radiogru_t* grupo, const OpcionesPanelGrupo& opciones);
uint32_t filas_automaticas(const radiogru_t* grupo);
/// Everything that follows a change of selection.
void radiogru_aplica_seleccion(radiogru_t* grupo, i_datos_panel_capas_t* capas);

// Pictures (radiogru_imagenes.cpp).
Panel_t* radiogru_crea_boton_imagen(radiogru_t* grupo, uint32_t indice, bool pulsado);
void radiogru_cambia_boton_pulsado(radiogru_t* grupo, uint32_t indice);
void radiogru_actualiza_botones_imagen(radiogru_t* grupo);
/// Makes the hidden radio and the picture button of one option.
void crea_radio_imagen(radiogru_t* grupo, uint32_t indice, uint32_t fila, uint32_t columna, uint32_t fila_fin,
                       uint32_t columna_fin, Componente_t** comp_radio);
/// The picture panel or toolbar joined to the radios panel.
Panel_t* une_panel_imagenes(radiogru_t* grupo, uint32_t presentacion, Panel_t* panel_radios, bool hay_contenedor,
                            bool con_tamano_iconos);
void actualiza_imagenes(radiogru_t* grupo);

} // namespace vk::radiogru
