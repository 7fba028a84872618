// What the row builders share among themselves: where a row's title and
// value go, and the cells they are made of.
#pragma once

#include "editforms/formulario_interno.h"

/// A row's title part, as the engine and the builder decided it.
struct TituloFila
{
    i_tabla_edits_t* tabla = nullptr;
    uint32_t fila = 0;
    uint32_t modo = i_modo_titulo::celda;
    uint32_t fin_modo2 = 0;
    uint32_t fin_modo1 = 0;
    uint32_t nivel = 0;
    /// Taken over and cleared when shown; null for none.
    Imagen_t** icono = nullptr;
    Imagen_t** imagen = nullptr;
    SubtituloEdit* subtitulo = nullptr;
    uint32_t aspecto = pnpanel_aspecto_titulo::normal;
    /// 0 puts the title at the top of its cell; otherwise it is centred.
    uint32_t tipo_celda_titulo = i_tipo_celda::normal;
    qzbool pegado = FALSO;
    ArrPuntero lista = nullptr;
    /// Receives the title component (not its box), also when null.
    Componente_t** comp_titulo = nullptr;
};

/// A row's value and what goes with it.
struct ValorFila
{
    const WCHAR* titulo = nullptr;
    qzbool crear_titulo = CIERTO;
    /// A text shown before the edit inside its box, and a component too.
    const WCHAR* texto_antes = nullptr;
    Componente_t* antes = nullptr;
    Componente_t* edit = nullptr;
    Componente_t* spin = nullptr;
    /// The double whose conversion gives the unit text, or null.
    const EntidadEdDouble* doble = nullptr;
    const WCHAR* texto_unidades = nullptr;
    Componente_t* comp_unidades = nullptr;
    i_datos_boton_edit_t* boton = nullptr;
    DatosEstadoEdit* estado = nullptr;
};

struct PosicionesValor
{
    uint32_t tipo_comp_sttext;
    uint32_t fila_edi;
    uint32_t columna_edi_ini;
    uint32_t columna_edi_fin;
};

namespace vk::edit {

/// Puts a part into a cell or block of row `fila`, decorated by the table
/// look, and records it in `lista` (when given).
void pnpanel_pon_en_tabla_edits(Panel_t* panel, uint32_t tipo_celda, qzbool sombreado, i_tabla_edits_t* tabla,
                                uint32_t fila, uint32_t columna_ini, uint32_t columna_fin, ArrPuntero lista,
                                qzbool activable);
/// A horizontal box "encap" holding `comp`, centred vertically and aligned
/// by `horizontal` (a toolkit code).
Panel_t* pnpanel_encapsula_celda_edit(Componente_t* comp, uint32_t horizontal);
void pnpanel_pon_titulo_fila_edit(const TituloFila& t, Componente_t* comp, qzbool activable);
/// The title made from text (or the given component), recorded as staying
/// enabled.
void pnpanel_crea_titulo_fila_edit(const TituloFila& t, const WCHAR* texto, qzbool crear, qzbool negrita,
                                   Componente_t* comp_dado, uint16_t ancho_min, uint16_t ancho_max);
PosicionesValor pnpanel_posiciones_valor_edit(const i_tabla_edits_t* tabla, qzbool titulo_encima);
ResultadoFila pnpanel_pon_valor_fila_edit(const ContextoFila& c, uint32_t fila, uint32_t columna_ini,
                                          uint32_t columna_fin, const ValorFila& v, ArrPuntero lista);
Panel_t* pnpanel_pon_unidades_fila_edit(i_tabla_edits_t* tabla, uint32_t fila, const ValorFila& v, qzbool negrita,
                                        ArrPuntero lista);
const WCHAR* pnpanel_texto_unidades_edit(const EntidadEdDouble* d, const WCHAR* texto);
Panel_t* pnpanel_crea_panel_y_boton_adicional(Panel_t* panel, uint32_t modo, uint32_t alineacion_caja,
                                              uint32_t alineacion, qzbool junto, i_datos_boton_edit_t* boton,
                                              DatosEstadoEdit* estado, qzbool* icono_colocado);
void pnpanel_alinea_panel_segun_modo(Panel_t* panel, uint32_t modo, uint32_t alineacion);

} // namespace vk::edit
