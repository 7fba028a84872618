// Descriptions that hold no value: settings, titles, column titles, lines,
// separations and ready panels.
#include "editforms/edit_interno.h"
#include "support/check.h"
#include "support/text.h"

#include "platform/qzarstr.h"

VK_MODULO(vk_modulo_edit)

using namespace vk::edit;

using vk::Wide;

const WCHAR* vk::edit::texto_o_vacio(const WCHAR* texto)
{
    return texto != nullptr ? texto : u"";
}

i_edit_t* vk::edit::crea_edit(uint32_t tipo)
{
    i_edit_t* edit = pnpanel_crea_edit_vacio();
    edit->tipo = tipo;
    return edit;
}

namespace {

// The values of the setting kinds, one field each.
struct Ajuste
{
    uint32_t tipo;
    pnpanel_tipo_alineacion_edits_t alineacion = i_edit_defecto::tipo_alineacion_edits;
    qzbool bandera = FALSO;
    uint32_t nivel = 0;
    uint16_t longitud = 0;
};

i_edit_t* crea_ajuste(const Ajuste& a)
{
    i_edit_t* edit = crea_edit(a.tipo);
    auto& c = edit->entidad_ed_configuracion;
    switch (a.tipo) {
    case i_SET_TIPO_ALINEACION_EDITS: c.tipo_alineacion_edits = a.alineacion; break;
    case i_SET_PEGADO_ALINEACION_VERTICAL: c.pegado_alineacion_vertical = a.bandera; break;
    case i_SET_CENTRADO_EN_LA_VERTICAL_EDITS_EN_HORIZONTAL: c.centrado_en_la_vertical = a.bandera; break;
    case i_SET_NIVEL_INDENTACION_EDITS: c.nivel_indentacion_edits = a.nivel; break;
    case i_SET_NIVEL_INDENTACION_DERECHA_EDITS: c.nivel_indentacion_derecha_edits = a.nivel; break;
    case i_SET_LONGITUD_MINIMA_TEXTOS: c.longitud_minima_textos = a.longitud; break;
    case i_SET_LONGITUD_MAXIMA_TEXTOS: c.longitud_maxima_textos = a.longitud; break;
    case i_SET_LONGITUD_MAXIMA_TEXTOS_EDITS_CONST: c.longitud_maxima_textos_edits_const = a.longitud; break;
    case i_SET_EN_NEGRITA_TEXTOS_TITULOS: c.en_negrita_textos_titulos = a.bandera; break;
    default: break; // kinds 4 and 11 carry no value
    }
    return edit;
}

namespace alineacion_edits {
inline constexpr pnpanel_tipo_alineacion_edits_t izquierda = 0;
inline constexpr pnpanel_tipo_alineacion_edits_t izquierda_completo = 1;
inline constexpr pnpanel_tipo_alineacion_edits_t izquierda_tabla = 2;
} // namespace alineacion_edits

namespace tipo_linea {
inline constexpr uint32_t normal = 0;
inline constexpr uint32_t con_margen = 1;
inline constexpr uint32_t simple = 2;
inline constexpr uint32_t simple_con_margen = 3;
inline constexpr uint32_t simple_con_margen_rompe_tabla = 4;
} // namespace tipo_linea

i_edit_t* crea_titulo(const WCHAR* titulo, uint32_t aspecto, qzbool negrita)
{
    i_edit_t* edit = crea_edit(i_EDIT_TITULO);
    edit->entidad_ed_titulo.texto.reset(vk::copy_or_null(titulo));
    edit->entidad_ed_titulo.aspecto = aspecto;
    edit->en_negrita_titulo = negrita;
    return edit;
}

i_edit_t* crea_linea(uint32_t tipo)
{
    i_edit_t* edit = crea_edit(i_EDIT_LINEA_HORIZONTAL);
    edit->entidad_ed_linea.tipo_linea = tipo;
    return edit;
}

} // namespace

i_edit_t* pnpanel_ed_set_tipo_alineacion_edits(pnpanel_tipo_alineacion_edits_t tipo)
{
    return crea_ajuste({.tipo = i_SET_TIPO_ALINEACION_EDITS, .alineacion = tipo});
}

i_edit_t* pnpanel_ed_ali_izquierda()
{
    return pnpanel_ed_set_tipo_alineacion_edits(alineacion_edits::izquierda);
}

i_edit_t* pnpanel_ed_ali_izquierda_completo()
{
    return pnpanel_ed_set_tipo_alineacion_edits(alineacion_edits::izquierda_completo);
}

i_edit_t* pnpanel_ed_ali_izquierda_tabla()
{
    return pnpanel_ed_set_tipo_alineacion_edits(alineacion_edits::izquierda_tabla);
}

i_edit_t* pnpanel_ed_set_pegado_alineacion_vertical(qzbool pegado)
{
    return crea_ajuste({.tipo = i_SET_PEGADO_ALINEACION_VERTICAL, .bandera = pegado});
}

i_edit_t* pnpanel_ed_set_centrado_en_la_vertical_edits_en_horizontal(qzbool centrado)
{
    return crea_ajuste({.tipo = i_SET_CENTRADO_EN_LA_VERTICAL_EDITS_EN_HORIZONTAL, .bandera = centrado});
}

i_edit_t* pnpanel_ed_set_es_panel_redimensionable()
{
    return crea_ajuste({.tipo = i_SET_ES_PANEL_REDIMENSIONABLE});
}

i_edit_t* pnpanel_ed_set_nivel_indentacion_edits(uint32_t nivel)
{
    return crea_ajuste({.tipo = i_SET_NIVEL_INDENTACION_EDITS, .nivel = nivel});
}

i_edit_t* pnpanel_ed_set_nivel_indentacion_derecha_edits(uint32_t nivel)
{
    return crea_ajuste({.tipo = i_SET_NIVEL_INDENTACION_DERECHA_EDITS, .nivel = nivel});
}

i_edit_t* pnpanel_ed_set_longitud_minima_textos(uint16_t longitud)
{
    return crea_ajuste({.tipo = i_SET_LONGITUD_MINIMA_TEXTOS, .longitud = longitud});
}

i_edit_t* pnpanel_ed_set_longitud_maxima_textos(uint16_t longitud)
{
    return crea_ajuste({.tipo = i_SET_LONGITUD_MAXIMA_TEXTOS, .longitud = longitud});
}

i_edit_t* pnpanel_ed_set_longitud_maxima_textos_edits_const(uint16_t longitud)
{
    return crea_ajuste({.tipo = i_SET_LONGITUD_MAXIMA_TEXTOS_EDITS_CONST, .longitud = longitud});
}

i_edit_t* pnpanel_ed_set_en_negrita_textos_titulos(qzbool negrita)
{
    return crea_ajuste({.tipo = i_SET_EN_NEGRITA_TEXTOS_TITULOS, .bandera = negrita});
}

i_edit_t* pnpanel_ed_separacion_virtual_rompe_tabla()
{
    return crea_ajuste({.tipo = i_SEPARACION_VIRTUAL_ROMPE_TABLA});
}

i_edit_t* pnpanel_ed_titulo_con_aspecto_u(const WCHAR* titulo, uint32_t aspecto)
{
    return crea_titulo(titulo, aspecto, FALSO);
}

i_edit_t* pnpanel_ed_titulo_negrita_con_aspecto_u(const WCHAR* titulo, uint32_t aspecto)
{
    REQUIRE_NOT_NULL_OR(titulo, nullptr);
    return crea_titulo(titulo, aspecto, CIERTO);
}

i_edit_t* pnpanel_ed_titulo_u(const WCHAR* titulo)
{
    return pnpanel_ed_titulo_con_aspecto_u(titulo, pnpanel_aspecto_titulo::normal);
}

i_edit_t* pnpanel_ed_titulo_negrita_u(const WCHAR* titulo)
{
    return pnpanel_ed_titulo_negrita_con_aspecto_u(titulo, pnpanel_aspecto_titulo::normal);
}

i_edit_t* pnpanel_ed_titulo_con_aspecto(const char* titulo, uint32_t aspecto)
{
    return pnpanel_ed_titulo_con_aspecto_u(Wide{titulo}, aspecto);
}

i_edit_t* pnpanel_ed_titulo_negrita_con_aspecto(const char* titulo, uint32_t aspecto)
{
    return pnpanel_ed_titulo_negrita_con_aspecto_u(Wide{titulo}, aspecto);
}

i_edit_t* pnpanel_ed_titulo(const char* titulo)
{
    return pnpanel_ed_titulo_u(Wide{titulo});
}

i_edit_t* pnpanel_ed_titulo_negrita(const char* titulo)
{
    return pnpanel_ed_titulo_negrita_u(Wide{titulo});
}

i_edit_t* pnpanel_ed_titulos_2columnas_u(const WCHAR* titulo1, const WCHAR* titulo2)
{
    REQUIRE_NOT_NULL_OR(titulo1, nullptr);
    REQUIRE_NOT_NULL_OR(titulo2, nullptr);
    i_edit_t* edit = crea_edit(i_EDIT_TITULOS_2COLUMNAS);
    edit->entidad_ed_titulos_columnas.titulo1.reset(vk::copy_or_null(titulo1));
    edit->entidad_ed_titulos_columnas.titulo2.reset(vk::copy_or_null(titulo2));
    return edit;
}

i_edit_t* pnpanel_ed_titulos_2columnas(const char* titulo1, const char* titulo2)
{
    return pnpanel_ed_titulos_2columnas_u(Wide{titulo1}, Wide{titulo2});
}

i_edit_t* pnpanel_ed_titulos_3columnas_u(const WCHAR* titulo1, const WCHAR* titulo2, const WCHAR* titulo3)
{
    REQUIRE_NOT_NULL_OR(titulo1, nullptr);
    REQUIRE_NOT_NULL_OR(titulo2, nullptr);
    REQUIRE_NOT_NULL_OR(titulo3, nullptr);
    i_edit_t* edit = crea_edit(i_EDIT_TITULOS_3COLUMNAS);
    edit->entidad_ed_titulos_columnas.titulo1.reset(vk::copy_or_null(titulo1));
    edit->entidad_ed_titulos_columnas.titulo2.reset(vk::copy_or_null(titulo2));
    edit->entidad_ed_titulos_columnas.titulo3.reset(vk::copy_or_null(titulo3));
    return edit;
}

i_edit_t* pnpanel_ed_linea_horizontal()
{
    return crea_linea(tipo_linea::normal);
}

i_edit_t* pnpanel_ed_linea_horizontal_con_margen()
{
    return crea_linea(tipo_linea::con_margen);
}

i_edit_t* pnpanel_ed_linea_horizontal_simple()
{
    return crea_linea(tipo_linea::simple);
}

i_edit_t* pnpanel_ed_linea_horizontal_simple_con_margen()
{
    return crea_linea(tipo_linea::simple_con_margen);
}

i_edit_t* pnpanel_ed_linea_horizontal_simple_con_margen_rompe_tabla()
{
    return crea_linea(tipo_linea::simple_con_margen_rompe_tabla);
}

i_edit_t* pnpanel_ed_separacion_simple()
{
    return crea_edit(i_EDIT_SEPARACION_SIMPLE);
}

i_edit_t* pnpanel_ed_separacion_doble()
{
    return crea_edit(i_EDIT_SEPARACION_DOBLE);
}

i_edit_t* pnpanel_ed_panel(Panel_t* panel)
{
    i_edit_t* edit = crea_edit(i_EDIT_PANEL);
    edit->entidad_ed_panel.panel = panel;
    return edit;
}

i_edit_t* pnpanel_ed_panel_tooltip_u(const WCHAR* texto, uint16_t ancho)
{
    i_edit_t* edit = crea_edit(i_EDIT_PANEL_TOOLTIP);
    edit->entidad_ed_panel_tooltip.texto.reset(vk::copy_or_null(texto));
    edit->entidad_ed_panel_tooltip.ancho = ancho;
    return edit;
}

i_edit_t* pnpanel_ed_panel_tooltip(const char* texto, uint16_t ancho)
{
    return pnpanel_ed_panel_tooltip_u(Wide{texto}, ancho);
}
