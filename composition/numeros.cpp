// Number panels: one unsigned or double edit bound to the caller's variable,
// with its title and optionally its unit, as a row of its own or in two cells
// of the caller's grid.
#include "composition/pnpanel_interno.h"
#include "support/check.h"
#include "support/text.h"

#include "vormika/pnpanel.h"

#include "platform/fundal.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/edit.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/pnledit.h"
#include "platform/velkit/sttext.h"

// Most functions here gather their arguments in NumeroULong or NumeroDouble and pass them to one
// builder for each type, which creates the edit, lays out title, edit and unit, and hands the edit
// back through an optional pointer. Unsigned rows with adjusted columns use a grid, while double
// rows use a horizontal box that keeps its parts together. The adjusted double rows are made by
// pnledit and only get their column gaps here. The grid functions split one row over two
// neighbouring cells, and the narrow-text forms mostly just convert and forward.
VK_MODULO(vk_modulo_pnpanel)

namespace {

constexpr uint32_t paso_unidad = 1;

// Lets a title cell be created even when there is no title, so the edit stays in its own column.
const WCHAR* o_vacio(const WCHAR* texto)
{
    return texto != nullptr ? texto : u"";
}

template <class T>
void devuelve(T** salida, T* valor)
{
    // A caller that does not need the edit passes null, and nothing is written.
    if (salida != nullptr)
        *salida = valor;
}

// Title at the left and edit (and unit) in the cells of a one-row grid.
void separa_columnas(Panel_t* panel, bool con_unidades)
{
    // The gaps belong to the columns between title, edit and unit. Column 2 exists only in a grid
    // made with units, so its gap is set only on request.
    panel_setSeparacionColumna(panel, 0, 1, 2);
    panel_setSeparacionColumna(panel, 1, 2, 1);
    if (con_unidades)
        panel_setSeparacionColumna(panel, 2, 1, 1);
}

// One caller fills this by position, so the order of the fields matters. Minimum, maximum, unit
// and step share a type, and swapping two of them would still compile. The caller that names the
// fields must also follow this order.
struct NumeroULong
{
    const WCHAR* titulo;
    // Given to the edit as a pointer, so the caller's variable has to live as long as the edit
    // works with it.
    uint32_t* variable;
    const WCHAR* titulo_campo;
    uint32_t minimo, maximo, unidad, paso;
    Componente_t** edit;
    uint16_t ancho;
    qzbool con_unidades;
    // Chooses how the edit is created. The two fields after it are read only when this is true,
    // which is why a plain row can leave all three out.
    bool con_defecto = false;
    uint32_t defecto = 0;
    uint32_t* estado_defecto = nullptr;
};

// Builds the row as a grid with one line: title in column 0, edit in column 1 and, with units, the
// unit symbol in column 2.
Panel_t* panel_numero_ulong_en_celdas(const char* nombre, const NumeroULong& n)
{
    const WCHAR* titulo = o_vacio(n.titulo);
    // The field title is the edit's own name. It falls back to the visible title, and that in turn
    // to an empty text: with titulo "Width" and no field title the edit gets "Width", and with
    // neither it gets an empty text but never null.
    const WCHAR* campo = n.titulo_campo != nullptr ? n.titulo_campo : titulo;
    // Both creators take the step before the unit, the reverse of the order in NumeroULong. Keep
    // this in mind when adding an argument, as both are uint32_t.
    EditULong_t* e =
        n.con_defecto
            ? nousar_editulon_creaConValorDefecto_u(nombre, n.variable, n.defecto, n.minimo, n.maximo, n.paso, n.unidad,
                                                    campo, n.ancho, n.estado_defecto)
            : nousar_editulon_crea_u(nombre, n.variable, n.minimo, n.maximo, n.paso, n.unidad, campo, n.ancho);
    const bool unidades = n.con_unidades == CIERTO;
    // The column count must agree with the cells filled below and with the flag given to
    // separa_columnas, so all three depend on the same variable.
    Panel_t* panel = panel_creaConDisposicion("ULong", dispcaja_creaGrid(1, unidades ? 3 : 2));
    panel_anadeEnGrid(panel, 0, 0, sttext_crea_u(titulo, vk_justifica::izquierda));
    panel_anadeEnGrid(panel, 0, 1, editulon_getComp(e));
    if (unidades)
        panel_anadeEnGrid(panel, 0, 2, sttext_crea_u(cnv_strextunids(n.unidad), vk_justifica::izquierda));
    separa_columnas(panel, unidades);
    // The component returned is the one already placed in the grid. The caller may use it to reach
    // the edit but should not add it to a panel again.
    devuelve(n.edit, editulon_getComp(e));
    return panel;
}

// Filled by position in both places that use it, so a new field belongs at the end or both have to
// change.
struct NumeroDouble
{
    const WCHAR* titulo;
    double* variable;
    const WCHAR* titulo_campo;
    double minimo, maximo;
    // The unit the edit works in. It is separate from the text shown after the edit, so a row can
    // have a unit without showing it, or show a text without having a unit.
    uint32_t unidad;
    double precision;
    Componente_t** edit;
    uint16_t ancho;
    /// The symbol of `unidad`, the caller's own text, or nothing after the edit.
    const WCHAR* texto_unidad;
};

Panel_t* panel_numero_double_en_caja(const char* nombre, const NumeroDouble& n)
{
    Panel_t* panel = panel_creaConDisposicion("Double", dispcaja_creaCajaHorizontal());
    panel_set_margen_entre_celdas(panel, pnpaleta_tamano(vk_tamano::margen_celdas));
    // Without a title nothing is added and the edit comes first in the box. The grid functions
    // rely on this, since they show the title in a cell of its own.
    if (n.titulo != nullptr)
        panel_anade(panel, sttext_crea_u(n.titulo, vk_justifica::izquierda));
    // The visible title stands in for a missing field title. Unlike the unsigned grid row there is
    // no empty text behind it, so if both are missing the edit is given null.
    EditDouble_t* e = editdoub_nousar_crea_u(nombre, n.variable, n.minimo, n.maximo, n.precision, n.unidad,
                                             n.titulo_campo != nullptr ? n.titulo_campo : n.titulo, n.ancho);
    panel_anade(panel, editdoub_getComp(e));
    if (n.texto_unidad != nullptr)
        panel_anade(panel, sttext_crea_u(n.texto_unidad, vk_justifica::izquierda));
    // Title, edit and unit stay together however wide the row is, the title
    // and the unit on the line of the edit's text.
    panel_alinearPegado(panel, vk_alinea::izquierda);
    panel_alinear(panel, vk_alinea::centro_vertical);
    devuelve(n.edit, editdoub_getComp(e));
    return panel;
}

} // namespace

// A short form with no unit and a step of 1. It lays out a horizontal box like the double rows
// instead of the grid of the adjusted unsigned rows, so its columns do not line up with theirs.
Panel_t* pnpanel_panel_numero_ulong(const char* nombre, const WCHAR* titulo, uint32_t* variable,
                                    const WCHAR* titulo_campo, uint32_t minimo, uint32_t maximo, Componente_t** edit,
                                    uint16_t ancho)
{
    Panel_t* panel = panel_creaConDisposicion("ULong", dispcaja_creaCajaHorizontal());
    panel_set_margen_entre_celdas(panel, pnpaleta_tamano(vk_tamano::margen_celdas));
    if (titulo != nullptr)
        panel_anade(panel, sttext_crea_u(titulo, vk_justifica::izquierda));
    EditULong_t* e = nousar_editulon_crea_u(nombre, variable, minimo, maximo, paso_unidad, VK_SIN_UNIDAD,
                                            titulo_campo != nullptr ? titulo_campo : titulo, ancho);
    panel_anade(panel, editulon_getComp(e));
    panel_alinearPegado(panel, vk_alinea::izquierda);
    panel_alinear(panel, vk_alinea::centro_vertical);
    // Written last, when the edit is already in the panel, and only if the caller asked for it.
    devuelve(edit, editulon_getComp(e));
    return panel;
}

Panel_t* pnpanel_panel_numero_ulong_ajustado_izq_der_u(const char* nombre, const WCHAR* titulo, uint32_t* variable,
                                                       const WCHAR* titulo_campo, uint32_t minimo, uint32_t maximo,
                                                       uint32_t unidad, uint32_t paso, Componente_t** edit,
                                                       uint16_t ancho, qzbool con_unidades)
{
    // The default-value fields are left at their initial values, so this row creates a plain edit.
    return panel_numero_ulong_en_celdas(
        nombre, {titulo, variable, titulo_campo, minimo, maximo, unidad, paso, edit, ancho, con_unidades});
}

Panel_t* pnpanel_panel_numero_ulong_ajustado_izq_der(const char* nombre, const char* titulo, uint32_t* variable,
                                                     const char* titulo_campo, uint32_t minimo, uint32_t maximo,
                                                     uint32_t unidad, uint32_t paso, Componente_t** edit,
                                                     uint16_t ancho, qzbool con_unidades)
{
    // Both converted titles are temporaries that last until the call returns.
    return pnpanel_panel_numero_ulong_ajustado_izq_der_u(nombre, vk::Wide{titulo}, variable, vk::Wide{titulo_campo},
                                                         minimo, maximo, unidad, paso, edit, ancho, con_unidades);
}

Panel_t* pnpanel_panel_num_ulong_ajustado_izq_der_con_valor_defecto_u(
    const char* nombre, const WCHAR* titulo, uint32_t* variable, uint32_t defecto, uint32_t* estado_defecto,
    const WCHAR* titulo_campo, uint32_t minimo, uint32_t maximo, uint32_t unidad, uint32_t paso, Componente_t** edit,
    uint16_t ancho, qzbool con_unidades)
{
    // Setting con_defecto is what makes the shared builder use the default value; filling in
    // defecto and estado_defecto alone would have no effect.
    return panel_numero_ulong_en_celdas(nombre, {.titulo = titulo,
                                                 .variable = variable,
                                                 .titulo_campo = titulo_campo,
                                                 .minimo = minimo,
                                                 .maximo = maximo,
                                                 .unidad = unidad,
                                                 .paso = paso,
                                                 .edit = edit,
                                                 .ancho = ancho,
                                                 .con_unidades = con_unidades,
                                                 .con_defecto = true,
                                                 .defecto = defecto,
                                                 .estado_defecto = estado_defecto});
}

Panel_t* pnpanel_panel_numero_double_texto_u(const char* nombre, const WCHAR* titulo, double* variable,
                                             const WCHAR* titulo_campo, double minimo, double maximo, uint32_t unidad,
                                             double precision, Componente_t** edit, uint16_t ancho, qzbool con_unidades)
{
    // The symbol is looked up only when units are to be shown, and null means no text after the
    // edit. The unit itself goes to the edit in either case, so con_unidades changes what is
    // displayed and not how the edit is set up.
    return panel_numero_double_en_caja(nombre, {titulo, variable, titulo_campo, minimo, maximo, unidad, precision, edit,
                                                ancho, con_unidades == CIERTO ? cnv_strextunids(unidad) : nullptr});
}

Panel_t* pnpanel_panel_numero_double(const char* nombre, const char* titulo, double* variable, const char* titulo_campo,
                                     double minimo, double maximo, uint32_t unidad, double precision,
                                     Componente_t** edit, uint16_t ancho, qzbool con_unidades)
{
    return pnpanel_panel_numero_double_texto_u(nombre, vk::Wide{titulo}, variable, vk::Wide{titulo_campo}, minimo,
                                               maximo, unidad, precision, edit, ancho, con_unidades);
}

Panel_t* pnpanel_panel_numero_double_texto_sinconv_u(const char* nombre, const WCHAR* titulo, double* variable,
                                                     const WCHAR* titulo_campo, double minimo, double maximo,
                                                     const WCHAR* texto_unidad, double precision, Componente_t** edit,
                                                     uint16_t ancho)
{
    // The edit is created without a unit and the caller's text is merely shown beside it. A null
    // text leaves the row with title and edit only.
    return panel_numero_double_en_caja(
        nombre, {titulo, variable, titulo_campo, minimo, maximo, VK_SIN_UNIDAD, precision, edit, ancho, texto_unidad});
}

Panel_t* pnpanel_panel_numero_double_ajustado_izq_der_texto_u(const char* nombre, const WCHAR* titulo, double* variable,
                                                              double minimo, double maximo, uint32_t unidad,
                                                              double precision, Componente_t** edit, uint16_t ancho,
                                                              qzbool con_unidades)
{
    // The row comes ready made from pnledit, which also receives the address for returning the
    // edit, so nothing is written to it here.
    Panel_t* panel = pnlEdit_nousar_NumeroDouble_u(nombre, titulo, variable, minimo, maximo, unidad, precision, edit,
                                                   ancho, con_unidades, 0);
    // Only the gaps of columns 0 and 1 are set, whether or not the row shows units.
    separa_columnas(panel, false);
    return panel;
}

Panel_t* pnpanel_panel_numero_double_ajustado_izq_der(const char* nombre, const char* titulo, double* variable,
                                                      double minimo, double maximo, uint32_t unidad, double precision,
                                                      Componente_t** edit, uint16_t ancho, qzbool con_unidades)
{
    // Calls the narrow-text function of pnledit directly, so this form does not go through the
    // wide one above and a change there has to be repeated here.
    Panel_t* panel = nousar_pnlEdit_NumeroDouble(nombre, titulo, variable, minimo, maximo, unidad, precision, edit,
                                                 ancho, con_unidades, 0);
    separa_columnas(panel, false);
    return panel;
}

// Fills two neighbouring cells of the caller's grid. With fila 2 and columna 0, the title goes to
// row 2, column 0 and the edit to row 2, column 1, so the grid needs at least columna + 2 columns.
// Edit and unit share the second cell.
void pnpanel_set_en_grid_num_double_izq_texto_con_ayuda_u(Panel_t* grid, const char* nombre, const WCHAR* titulo,
                                                          const WCHAR* ayuda, double* variable, double minimo,
                                                          double maximo, uint32_t unidad, double precision,
                                                          Componente_t** edit, uint16_t ancho, qzbool con_unidades,
                                                          uint32_t fila, uint32_t columna)
{
    REQUIRE_NOT_NULL(grid);
    // The title component is made even for a null title, with an empty text, so there is always
    // something to carry the help and fill the cell.
    Componente_t* texto = sttext_crea_u(o_vacio(titulo), vk_justifica::izquierda);
    // The help is attached to the title text, not to the edit.
    if (ayuda != nullptr)
        comp_setAyuda_u(texto, ayuda);
    // The title centred on the row, level with the edit beside it.
    Panel_t* celda = panel_crea("titulo");
    panel_anade(celda, texto);
    panel_alinear(celda, vk_alinea::centro_vertical);
    panel_setEnGrid(grid, fila, columna, celda);
    // The title is passed as the field title and the visible one is null. The edit still knows its
    // name, but the title is not shown a second time beside it.
    panel_setEnGrid(grid, fila, columna + 1,
                    pnpanel_panel_numero_double_texto_u(nombre, nullptr, variable, titulo, minimo, maximo, unidad,
                                                        precision, edit, ancho, con_unidades));
}

void pnpanel_set_en_grid_numero_double_izq_texto_u(Panel_t* grid, const char* nombre, const WCHAR* titulo,
                                                   double* variable, double minimo, double maximo, uint32_t unidad,
                                                   double precision, Componente_t** edit, uint16_t ancho,
                                                   qzbool con_unidades, uint32_t fila, uint32_t columna)
{
    // The null in the place of the help text makes the shared function skip it; everything else is
    // the same.
    pnpanel_set_en_grid_num_double_izq_texto_con_ayuda_u(grid, nombre, titulo, nullptr, variable, minimo, maximo,
                                                         unidad, precision, edit, ancho, con_unidades, fila, columna);
}

void pnpanel_set_en_grid_numero_double_izq(Panel_t* grid, const char* nombre, const char* titulo, double* variable,
                                           double minimo, double maximo, uint32_t unidad, double precision,
                                           Componente_t** edit, uint16_t ancho, qzbool con_unidades, uint32_t fila,
                                           uint32_t columna)
{
    // Goes through the wide form, so the layout of the cells is decided in a single place.
    pnpanel_set_en_grid_numero_double_izq_texto_u(grid, nombre, vk::Wide{titulo}, variable, minimo, maximo, unidad,
                                                  precision, edit, ancho, con_unidades, fila, columna);
}
