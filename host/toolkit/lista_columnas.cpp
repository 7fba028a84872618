// List columns: the creators by field, generic, computed and icon columns,
// and their settings.
#include "host/toolkit/imagen_qt.h"
#include "host/toolkit/lista_qt.h"
#include "host/toolkit/texto_qt.h"

#include "platform/fundal.h"
#include "platform/qzarmem.h"
#include "platform/qzarstr.h"
#include "platform/velkit/imagen.h"
#include "support/check.h"

#include <QHeaderView>

// Creates list columns and attaches them to a list. The public creators translate their arguments
// and end in crea_campo for a structure field, crea_generica for accessor functions, or
// crea_calculada for a computing callback; the icon column is filled in directly. A new column
// stands alone until lista_columnaAnade gives it to one list, which then keeps it. Computed cells
// pass their value through the list's `calculada` slot, and the Ext getters look at `externa`
// before the cell itself. The setters change a column that already exists.
VK_MODULO("velkit lista columnas")

namespace {

// Copies the strings, so the column does not depend on the array, which is not released here. A
// null array gives an empty list.
QStringList textos_de(ArrCADENA_u textos)
{
    QStringList salida;
    if (textos != nullptr)
        for (uint32_t i = 0; i < arr_NumElemsCADENA_u(textos); ++i)
            salida << vk_qstring(arr_GetCADENA_u(textos, i));
    return salida;
}

// No value means the field type has no cell form; the callers report that and create no column.
std::optional<ValorCelda> valor_de_campo(uint32_t tipo_campo)
{
    switch (tipo_campo) {
    case vk_campo::entero: return ValorCelda::entero;
    case vk_campo::enumerado: return ValorCelda::enumerado;
    case vk_campo::real: return ValorCelda::real;
    case vk_campo::texto: return ValorCelda::texto;
    case vk_campo::texto_u: return ValorCelda::texto_u;
    default: return std::nullopt;
    }
}

// What every generic creator shares.
struct Generica
{
    QString titulo;
    size_t offset;
    // Leads from a row to the structure that holds the datum; `offset` belongs to that structure.
    vk_lista_fila_a_estructura_t fila_a_estructura;
    ValorCelda valor;
    // `get`, `set` and `valido` lose their type here because the signature varies with the kind of
    // cell. `valor` is what tells which signature they have, so the two must match:
    // ValorCelda::real goes with the double functions, ValorCelda::entero with the unsigned ones.
    void* get;
    void* set;
    void* valido;
    vk_lista_al_cambiar_t al_cambiar;
    vk_lista_es_editable_t es_editable;
    vk_lista_compara_t compara;
    qzbool editable;
    qzbool ordenable;
    void* datos_columna;
    // From here on the members have defaults, so a creator names just those that apply to it.
    // Designated initialisers must follow the order of declaration, so moving a member means
    // reordering the creators too.
    double minimo = 0, maximo = 0, precision = 0;
    uint32_t unidad = VK_SIN_UNIDAD;
    QStringList textos = {};
    bool con_hora = false;
};

// Stores any accessor as a plain pointer. A null function stays null, which the check on `get` in
// crea_generica depends on.
template <class F>
void* fn(F f)
{
    return reinterpret_cast<void*>(f);
}

// `get` is the one function a generic column cannot do without; the others are stored as they
// come, null included. The caller holds the new column until it is added to a list.
Columna_t* crea_generica(const Generica& g)
{
    REQUIRE_TEXT_OR(g.get != nullptr, "(get) != NULL", nullptr);
    auto* c = new Columna_t;
    c->origen = OrigenColumna::generica;
    c->valor = g.valor;
    c->titulo = g.titulo;
    c->offset = g.offset;
    c->fila_a_estructura = g.fila_a_estructura;
    c->get = g.get;
    c->set = g.set;
    c->valido = g.valido;
    c->al_cambiar = g.al_cambiar;
    c->es_editable = g.es_editable;
    c->compara = g.compara;
    // Flags become true only for CIERTO; any other value counts as false.
    c->editable = g.editable == CIERTO;
    c->ordenable = g.ordenable == CIERTO;
    c->datos_columna = g.datos_columna;
    c->minimo = g.minimo;
    c->maximo = g.maximo;
    c->precision = g.precision;
    c->unidad = g.unidad;
    c->textos = g.textos;
    c->con_hora = g.con_hora;
    return c;
}

// Builds a column that finds its datum by structure and offset, with no accessor functions. It
// returns null in one case, a field type valor_de_campo does not know, and the creators that check
// the type first rely on that.
Columna_t* crea_campo(const QString& titulo, const char* tipo_columna, size_t offset,
                      vk_lista_fila_a_estructura_t fila_a_estructura, uint32_t tipo_campo, qzbool editable,
                      qzbool ordenable)
{
    const std::optional<ValorCelda> valor = valor_de_campo(tipo_campo);
    if (!valor) {
        error_interno_default_error(static_cast<int>(tipo_campo), 0, vk_modulo, __LINE__, 0);
        return nullptr;
    }
    auto* c = new Columna_t;
    c->origen = OrigenColumna::campo;
    c->valor = *valor;
    c->titulo = titulo;
    // A null name is stored as an empty one.
    c->tipo_columna = tipo_columna != nullptr ? tipo_columna : "";
    c->offset = offset;
    c->fila_a_estructura = fila_a_estructura;
    c->editable = editable == CIERTO;
    c->ordenable = ordenable == CIERTO;
    return c;
}

// Builds a column whose value comes from `calculo`, with `dato` kept for it. There is no
// `ordenable` argument, so the column keeps the default of Columna_t.
Columna_t* crea_calculada(const QString& titulo, const char* tipo_columna, ValorCelda valor,
                          vk_lista_valor_calculado_t calculo, void* dato, qzbool editable)
{
    REQUIRE_TEXT_OR(calculo != nullptr, "(valor) != NULL", nullptr);
    auto* c = new Columna_t;
    c->origen = OrigenColumna::calculada;
    c->valor = valor;
    c->titulo = titulo;
    c->tipo_columna = tipo_columna != nullptr ? tipo_columna : "";
    c->calculo = calculo;
    c->dato_calculo = dato;
    c->editable = editable == CIERTO;
    return c;
}

// Takes over `icono` on both paths, refusal included. It clears only its own copy of the pointer,
// so the caller must not use the image after the call.
void establece_botones(Imagen_t* icono, const QString& texto, Columna_t* columna, vk_lista_boton_visible_t visible,
                       void* dato)
{
    if (columna == nullptr) {
        REPORT_TEXT("(columna) != NULL");
        imagen_destruye(&icono);
        return;
    }
    columna->con_botones = true;
    // The pixmap must be made before the image is released at the end. An icon with several sizes
    // supplies the one nearest to 16.
    columna->boton_icono = icono != nullptr ? vk_imagen_pixmap(icono, 16) : QPixmap();
    // With neither text nor icon the button would be blank, so it shows an ellipsis. An icon
    // without text keeps the text empty.
    columna->boton_texto = !texto.isEmpty() || icono != nullptr ? texto : QStringLiteral("\u2026");
    columna->boton_visible = visible;
    columna->boton_dato = dato;
    imagen_destruye(&icono);
}

} // namespace

// Hands the column over to the list. The column must be complete enough to be shown, since the
// view learns of it before this function returns.
void lista_columnaAnade(Lista_t* lista, Columna_t* columna)
{
    REQUIRE_TEXT(lista != nullptr && columna != nullptr, "(lista) != NULL && (columna) != NULL");
    // The back pointer is set just below, so adding a column twice, or to a second list, is
    // refused here before two owners exist.
    REQUIRE_TEXT(columna->lista == nullptr, "a column belongs to one list");
    columna->lista = lista;
    // The position the new column will have: 3 when the list already holds three. It is taken
    // before the insertion because Qt has to be told the place first.
    const int n = static_cast<int>(lista->columnas.size());
    // Qt's model rules require the begin and end calls to enclose the change itself, or the view's
    // idea of the columns would no longer match the list.
    lista->modelo()->beginInsertColumns({}, n, n);
    lista->columnas.emplace_back(columna);
    lista->modelo()->endInsertColumns();
    QHeaderView* h = lista->vista()->horizontalHeader();
    const QFontMetrics fm = lista->vista()->fontMetrics();
    // The title must fit with 24 pixels to spare, and no column starts narrower than the default.
    // With a default of 100, a title 90 wide gives 114 and one 50 wide gives 100.
    lista->vista()->setColumnWidth(n, std::max(h->defaultSectionSize(), fm.horizontalAdvance(columna->titulo) + 24));
    // The bound index is applied when the first column arrives, because a list without columns has
    // no cell to select.
    if (n == 0 && lista->indice_ligado != nullptr) {
        // Read before the selection changes and written back afterwards, so the bound variable
        // ends with a valid row or VK_NINGUNO. An initial 5 in a list of 3 rows becomes
        // VK_NINGUNO.
        const uint32_t inicial = *lista->indice_ligado;
        // Marks the selection as made by the program for as long as selecciona runs; it has to be
        // lowered again straight after.
        lista->desde_codigo = true;
        lista->selecciona(inicial < lista->num_filas() ? inicial : VK_NINGUNO);
        lista->desde_codigo = false;
        *lista->indice_ligado = inicial < lista->num_filas() ? inicial : VK_NINGUNO;
    }
}

// Compares addresses, not titles. A null list and a column that is not in the list both give
// VK_NINGUNO.
uint32_t lista_busca_columna(Lista_t* lista, Columna_t* columna)
{
    if (lista == nullptr)
        return VK_NINGUNO;
    for (uint32_t i = 0; i < lista->columnas.size(); ++i)
        if (lista->columnas[i].get() == columna)
            return i;
    return VK_NINGUNO;
}

// Differs from lista_nousar_columnaCreaU only in the character type of the title.
Columna_t* lista_nousar_columnaCrea(const char* titulo, const char* tipo_columna, size_t offset,
                                    vk_lista_fila_a_estructura_t fila_a_estructura, uint32_t tipo_campo,
                                    qzbool editable, qzbool ordenable)
{
    return crea_campo(vk_qstring(titulo), tipo_columna, offset, fila_a_estructura, tipo_campo, editable, ordenable);
}

Columna_t* lista_nousar_columnaCreaU(const WCHAR* titulo, const char* tipo_columna, size_t offset,
                                     vk_lista_fila_a_estructura_t fila_a_estructura, uint32_t tipo_campo,
                                     qzbool editable, qzbool ordenable)
{
    return crea_campo(vk_qstring(titulo), tipo_columna, offset, fila_a_estructura, tipo_campo, editable, ordenable);
}

Columna_t* lista_nousar_columnaCreaNum_u(const WCHAR* titulo, const char* tipo_columna, size_t offset,
                                         vk_lista_fila_a_estructura_t fila_a_estructura, uint32_t tipo_campo,
                                         qzbool editable, double minimo, double maximo, double precision,
                                         uint32_t unidad, vk_lista_valido_double_t es_valido, qzbool ordenable,
                                         qzbool alinea_izquierda)
{
    // Besides refusing other types, this guarantees that crea_campo knows the type and returns a
    // column, which is why `c` is used below without a test.
    REQUIRE_OR(tipo_campo == vk_campo::real, nullptr);
    Columna_t* c =
        crea_campo(vk_qstring(titulo), tipo_columna, offset, fila_a_estructura, tipo_campo, editable, ordenable);
    c->minimo = minimo;
    c->maximo = maximo;
    c->precision = precision;
    c->unidad = unidad;
    c->valido = fn(es_valido);
    c->alinea_izquierda = alinea_izquierda == CIERTO;
    return c;
}

// The column can always be sorted, as CIERTO is passed for that. The texts are copied and the
// array is not released here.
Columna_t* lista_nousar_columnaCreaPopupArr(const char* titulo, const char* tipo_columna, size_t offset,
                                            vk_lista_fila_a_estructura_t fila_a_estructura, uint32_t tipo_campo,
                                            ArrCADENA_u textos, qzbool editable)
{
    // As the type is known to be valid from here on, crea_campo cannot return null.
    REQUIRE_OR(tipo_campo == vk_campo::enumerado, nullptr);
    Columna_t* c =
        crea_campo(vk_qstring(titulo), tipo_columna, offset, fila_a_estructura, tipo_campo, editable, CIERTO);
    c->textos = textos_de(textos);
    return c;
}

// The icon column is never editable; the unnamed flag is ignored. The array behind `imagenes` is
// taken over: once its pictures are copied, it and its images are released.
Columna_t* lista_nousar_columnaCreaIcono2(const char* titulo, uint32_t tipo_campo, const char* tipo_columna,
                                          size_t offset, vk_lista_fila_a_estructura_t fila_a_estructura,
                                          ArrPuntero* imagenes, qzbool, qzbool ordenable)
{
    // The field must be a whole number. crea_campo therefore succeeds, and the cell kind is then
    // changed from number to icon.
    REQUIRE_OR(tipo_campo == vk_campo::entero, nullptr);
    Columna_t* c =
        crea_campo(vk_qstring(titulo), tipo_columna, offset, fila_a_estructura, tipo_campo, FALSO, ordenable);
    c->origen = OrigenColumna::campo;
    c->valor = ValorCelda::icono;
    if (imagenes != nullptr && *imagenes != nullptr) {
        for (uint32_t i = 0; i < arr_NumElemsPuntero(*imagenes); ++i) {
            auto* imagen = static_cast<Imagen_t*>(arr_GetPunteroConTipo(*imagenes, i));
            // A null entry still takes a place, as an empty pixmap, so that the later pictures
            // keep their positions.
            c->imagenes.push_back(imagen != nullptr ? vk_imagen_pixmap(imagen, 16) : QPixmap());
        }
        // Has to come after the loop, which reads the images. The array goes together with its
        // images.
        arr_DestruyeEstructurasConTipo(imagenes, [](void** e) { imagen_destruye(reinterpret_cast<Imagen_t**>(e)); });
    }
    return c;
}

// Creates an icon column driven by `callback` instead of a stored set of pictures. The unnamed
// arguments are ignored.
Columna_t* lista_nousar_columnaIcono(Lista_t* lista, qzbool anade, const char*, uint32_t offset, qzbool,
                                     qzbool ordenable, callback_t* callback)
{
    // Without a callback the column would have nothing to choose its icon by, so none is created.
    REQUIRE_NOT_NULL_OR(callback, nullptr);
    auto* c = new Columna_t;
    c->origen = OrigenColumna::icono;
    c->valor = ValorCelda::icono;
    c->offset = offset;
    c->ordenable = ordenable == CIERTO;
    c->callback_icono = callback;
    // With `anade` set, the column already belongs to `lista` when it is returned; the caller may
    // configure it but must not add it again.
    if (anade == CIERTO)
        lista_columnaAnade(lista, c);
    return c;
}

// Column of real numbers through accessors. ValorCelda::real has to go with the double forms of
// `get`, `set` and `es_valido`, whose types are erased by fn.
Columna_t* lista_nousar_columnaCreaGenDouble_u(const WCHAR* titulo, size_t offset,
                                               vk_lista_fila_a_estructura_t fila_a_estructura,
                                               vk_lista_get_double_t get, vk_lista_set_double_t set,
                                               vk_lista_valido_double_t es_valido, vk_lista_al_cambiar_t al_cambiar,
                                               vk_lista_es_editable_t es_editable, vk_lista_compara_t compara,
                                               double minimo, double maximo, double precision, uint32_t unidad,
                                               qzbool editable, qzbool ordenable, void* datos_columna)
{
    return crea_generica({.titulo = vk_qstring(titulo),
                          .offset = offset,
                          .fila_a_estructura = fila_a_estructura,
                          .valor = ValorCelda::real,
                          .get = fn(get),
                          .set = fn(set),
                          .valido = fn(es_valido),
                          .al_cambiar = al_cambiar,
                          .es_editable = es_editable,
                          .compara = compara,
                          .editable = editable,
                          .ordenable = ordenable,
                          .datos_columna = datos_columna,
                          .minimo = minimo,
                          .maximo = maximo,
                          .precision = precision,
                          .unidad = unidad});
}

// Builds the same column as lista_nousar_columnaCreaGenCadena_U and then marks it as a number in
// text form. The null test is needed because crea_generica refuses a missing `get`.
Columna_t* lista_nousar_columnaCreaGenericaUConDatoExtra_u(
    const WCHAR* titulo, size_t offset, vk_lista_fila_a_estructura_t fila_a_estructura, vk_lista_get_texto_u_t get,
    vk_lista_set_texto_u_t set, vk_lista_valido_texto_u_t es_valido, vk_lista_al_cambiar_t al_cambiar,
    vk_lista_es_editable_t es_editable, vk_lista_compara_t compara, qzbool editable, qzbool ordenable,
    void* datos_columna)
{
    Columna_t* c = crea_generica({.titulo = vk_qstring(titulo),
                                  .offset = offset,
                                  .fila_a_estructura = fila_a_estructura,
                                  .valor = ValorCelda::texto_u,
                                  .get = fn(get),
                                  .set = fn(set),
                                  .valido = fn(es_valido),
                                  .al_cambiar = al_cambiar,
                                  .es_editable = es_editable,
                                  .compara = compara,
                                  .editable = editable,
                                  .ordenable = ordenable,
                                  .datos_columna = datos_columna});
    // A number shown as text lines up with the other numbers, on the right.
    if (c != nullptr)
        c->numero_en_texto = true;
    return c;
}

namespace {

// The datum of a column made over the row record itself.
void* la_fila(void* fila)
{
    return fila;
}

} // namespace

// Text column that may own its extra data: `destruye_datos` is stored with the column to release
// them. A null `datos_columna` means there are none.
Columna_t* lista_nousar_columnaCreaGenericaUnicode(
    const WCHAR* titulo, const WCHAR* tooltip, vk_func_destruye_elemento_t destruye_datos,
    vk_lista_fila_a_estructura_t fila_a_estructura, vk_lista_get_texto_u_t get, vk_lista_set_texto_u_t set,
    vk_lista_valido_texto_u_t es_valido, vk_lista_al_cambiar_t al_cambiar, vk_lista_es_editable_t es_editable,
    vk_lista_compara_t compara, qzbool editable, qzbool ordenable, void** datos_columna)
{
    // The data are taken before the column is attempted, so from here on this function answers for
    // them until a column exists.
    void* datos = datos_columna != nullptr ? qzarspy_nousar_asigna_doble_puntero(datos_columna) : nullptr;
    Columna_t* c = crea_generica({.titulo = vk_qstring(titulo),
                                  .offset = 0,
                                  .fila_a_estructura = fila_a_estructura != nullptr ? fila_a_estructura : &la_fila,
                                  .valor = ValorCelda::texto_u,
                                  .get = fn(get),
                                  .set = fn(set),
                                  .valido = fn(es_valido),
                                  .al_cambiar = al_cambiar,
                                  .es_editable = es_editable,
                                  .compara = compara,
                                  .editable = editable,
                                  .ordenable = ordenable,
                                  .datos_columna = datos});
    // No column was made to hold the data, so they are released here; otherwise a refused call
    // would lose them.
    if (c == nullptr) {
        if (destruye_datos != nullptr && datos != nullptr)
            destruye_datos(&datos);
        return nullptr;
    }
    // Set only after success. Until then the failure path above is the one that uses the function,
    // so the data have a single owner at any time.
    c->destruye_datos = destruye_datos;
    c->tooltip = vk_qstring(tooltip);
    return c;
}

// Uses the narrow text functions although the title is wide, so the kind is ValorCelda::texto and
// not texto_u.
Columna_t* lista_nousar_columnaCreaGenCadena_u(const WCHAR* titulo, size_t offset,
                                               vk_lista_fila_a_estructura_t fila_a_estructura, vk_lista_get_texto_t get,
                                               vk_lista_set_texto_t set, vk_lista_valido_texto_t es_valido,
                                               vk_lista_al_cambiar_t al_cambiar, vk_lista_es_editable_t es_editable,
                                               vk_lista_compara_t compara, qzbool editable, qzbool ordenable,
                                               void* datos_columna)
{
    return crea_generica({.titulo = vk_qstring(titulo),
                          .offset = offset,
                          .fila_a_estructura = fila_a_estructura,
                          .valor = ValorCelda::texto,
                          .get = fn(get),
                          .set = fn(set),
                          .valido = fn(es_valido),
                          .al_cambiar = al_cambiar,
                          .es_editable = es_editable,
                          .compara = compara,
                          .editable = editable,
                          .ordenable = ordenable,
                          .datos_columna = datos_columna});
}

// The wide text counterpart of the creator above: the accessors take WCHAR text, and
// ValorCelda::texto_u records that.
Columna_t* lista_nousar_columnaCreaGenCadena_U(const WCHAR* titulo, size_t offset,
                                               vk_lista_fila_a_estructura_t fila_a_estructura,
                                               vk_lista_get_texto_u_t get, vk_lista_set_texto_u_t set,
                                               vk_lista_valido_texto_u_t es_valido, vk_lista_al_cambiar_t al_cambiar,
                                               vk_lista_es_editable_t es_editable, vk_lista_compara_t compara,
                                               qzbool editable, qzbool ordenable, void* datos_columna)
{
    return crea_generica({.titulo = vk_qstring(titulo),
                          .offset = offset,
                          .fila_a_estructura = fila_a_estructura,
                          .valor = ValorCelda::texto_u,
                          .get = fn(get),
                          .set = fn(set),
                          .valido = fn(es_valido),
                          .al_cambiar = al_cambiar,
                          .es_editable = es_editable,
                          .compara = compara,
                          .editable = editable,
                          .ordenable = ordenable,
                          .datos_columna = datos_columna});
}

// Shares the unsigned accessors with the whole-number column; the kind `enumerado` and the list of
// texts set it apart. The texts are copied at creation, so later changes to the array do not reach
// the column.
Columna_t* lista_nousar_columnaCreaGenPopupArr_u(const WCHAR* titulo, size_t offset,
                                                 vk_lista_fila_a_estructura_t fila_a_estructura, ArrCADENA_u textos,
                                                 vk_lista_get_ulong_t get, vk_lista_set_ulong_t set,
                                                 vk_lista_valido_ulong_t es_valido, vk_lista_al_cambiar_t al_cambiar,
                                                 vk_lista_es_editable_t es_editable, vk_lista_compara_t compara,
                                                 qzbool editable, qzbool ordenable, void* datos_columna)
{
    return crea_generica({.titulo = vk_qstring(titulo),
                          .offset = offset,
                          .fila_a_estructura = fila_a_estructura,
                          .valor = ValorCelda::enumerado,
                          .get = fn(get),
                          .set = fn(set),
                          .valido = fn(es_valido),
                          .al_cambiar = al_cambiar,
                          .es_editable = es_editable,
                          .compara = compara,
                          .editable = editable,
                          .ordenable = ordenable,
                          .datos_columna = datos_columna,
                          .textos = textos_de(textos)});
}

// Sets no limits or unit, so those members stay at the defaults of Generica.
Columna_t* lista_nousar_columnaCreaGenBoolUnicode(const WCHAR* titulo, size_t offset,
                                                  vk_lista_fila_a_estructura_t fila_a_estructura,
                                                  vk_lista_get_bool_t get, vk_lista_set_bool_t set,
                                                  vk_lista_valido_bool_t es_valido, vk_lista_al_cambiar_t al_cambiar,
                                                  vk_lista_es_editable_t es_editable, vk_lista_compara_t compara,
                                                  qzbool editable, qzbool ordenable, void* datos_columna)
{
    return crea_generica({.titulo = vk_qstring(titulo),
                          .offset = offset,
                          .fila_a_estructura = fila_a_estructura,
                          .valor = ValorCelda::booleano,
                          .get = fn(get),
                          .set = fn(set),
                          .valido = fn(es_valido),
                          .al_cambiar = al_cambiar,
                          .es_editable = es_editable,
                          .compara = compara,
                          .editable = editable,
                          .ordenable = ordenable,
                          .datos_columna = datos_columna});
}

// The limits travel as double, which holds every 32-bit whole number exactly.
Columna_t* lista_nousar_columnaCreaGenULong_u(const WCHAR* titulo, size_t offset,
                                              vk_lista_fila_a_estructura_t fila_a_estructura, vk_lista_get_ulong_t get,
                                              vk_lista_set_ulong_t set, vk_lista_valido_ulong_t es_valido,
                                              vk_lista_al_cambiar_t al_cambiar, vk_lista_es_editable_t es_editable,
                                              vk_lista_compara_t compara, double minimo, double maximo, qzbool editable,
                                              qzbool ordenable, void* datos_columna)
{
    return crea_generica({.titulo = vk_qstring(titulo),
                          .offset = offset,
                          .fila_a_estructura = fila_a_estructura,
                          .valor = ValorCelda::entero,
                          .get = fn(get),
                          .set = fn(set),
                          .valido = fn(es_valido),
                          .al_cambiar = al_cambiar,
                          .es_editable = es_editable,
                          .compara = compara,
                          .editable = editable,
                          .ordenable = ordenable,
                          .datos_columna = datos_columna,
                          .minimo = minimo,
                          .maximo = maximo});
}

// Same layout as the unsigned creator, but with the kind `con_signo`, which records that the
// accessors are the signed ones. The two must not be exchanged, since the pointer types are no
// longer checked once stored.
Columna_t* lista_nousar_columnaCreaGenLong_u(const WCHAR* titulo, size_t offset,
                                             vk_lista_fila_a_estructura_t fila_a_estructura, vk_lista_get_long_t get,
                                             vk_lista_set_long_t set, vk_lista_valido_long_t es_valido,
                                             vk_lista_al_cambiar_t al_cambiar, vk_lista_es_editable_t es_editable,
                                             vk_lista_compara_t compara, double minimo, double maximo, qzbool editable,
                                             qzbool ordenable, void* datos_columna)
{
    return crea_generica({.titulo = vk_qstring(titulo),
                          .offset = offset,
                          .fila_a_estructura = fila_a_estructura,
                          .valor = ValorCelda::con_signo,
                          .get = fn(get),
                          .set = fn(set),
                          .valido = fn(es_valido),
                          .al_cambiar = al_cambiar,
                          .es_editable = es_editable,
                          .compara = compara,
                          .editable = editable,
                          .ordenable = ordenable,
                          .datos_columna = datos_columna,
                          .minimo = minimo,
                          .maximo = maximo});
}

// Dates have no validation function, so `valido` is null. `con_hora` is true only for CIERTO.
Columna_t* lista_nousar_columnaCreaGenTM_u(const WCHAR* titulo, size_t offset,
                                           vk_lista_fila_a_estructura_t fila_a_estructura, vk_lista_get_fecha_t get,
                                           vk_lista_set_fecha_t set, vk_lista_al_cambiar_t al_cambiar,
                                           vk_lista_es_editable_t es_editable, vk_lista_compara_t compara,
                                           qzbool editable, qzbool ordenable, qzbool con_hora, void* datos_columna)
{
    return crea_generica({.titulo = vk_qstring(titulo),
                          .offset = offset,
                          .fila_a_estructura = fila_a_estructura,
                          .valor = ValorCelda::fecha,
                          .get = fn(get),
                          .set = fn(set),
                          .valido = nullptr,
                          .al_cambiar = al_cambiar,
                          .es_editable = es_editable,
                          .compara = compara,
                          .editable = editable,
                          .ordenable = ordenable,
                          .datos_columna = datos_columna,
                          .con_hora = con_hora == CIERTO});
}

Columna_t* lista_nousar_columnaCreaCalculada2U(const WCHAR* titulo, const char* tipo_columna, uint32_t tipo_campo,
                                               vk_lista_valor_calculado_t valor, void* dato, const char*,
                                               qzbool editable)
{
    // The type is translated first because crea_calculada takes a cell kind and has no way to
    // refuse an unknown field type. The unnamed text is ignored.
    const std::optional<ValorCelda> v = valor_de_campo(tipo_campo);
    if (!v) {
        error_interno_default_error(static_cast<int>(tipo_campo), 0, vk_modulo, __LINE__, 0);
        return nullptr;
    }
    return crea_calculada(vk_qstring(titulo), tipo_columna, *v, valor, dato, editable);
}

Columna_t* lista_nousar_columnaCreaCalculadaNum2(const char* titulo, const char* tipo_columna, uint32_t tipo_campo,
                                                 double minimo, double maximo, double precision, uint32_t unidad,
                                                 vk_lista_valido_double_t es_valido, vk_lista_valor_calculado_t valor,
                                                 void* dato, const char*, qzbool editable)
{
    // Limits, unit and validation are meant for real numbers, so no other field type is accepted.
    REQUIRE_OR(tipo_campo == vk_campo::real, nullptr);
    Columna_t* c = crea_calculada(vk_qstring(titulo), tipo_columna, ValorCelda::real, valor, dato, editable);
    // Unlike the field creators, this one can still get null after the type check, when the
    // `valor` function is missing.
    if (c != nullptr) {
        c->minimo = minimo;
        c->maximo = maximo;
        c->precision = precision;
        c->unidad = unidad;
        c->valido = fn(es_valido);
    }
    return c;
}

// Passes FALSO for `editable`, so the box starts as display only; lista_columnaSetEditable can
// change that afterwards.
Columna_t* lista_nousar_columnaCreaCalculadaCheckBox2(const char* titulo, const char* tipo_columna,
                                                      vk_lista_valor_calculado_t valor, void* dato, const char*)
{
    return crea_calculada(vk_qstring(titulo), tipo_columna, ValorCelda::booleano, valor, dato, FALSO);
}

// Leaves a text in the list's single `calculada` slot with the cell it belongs to. Each call, of
// this or of the two setters below, replaces what was there, so the value has to be used before
// the next cell is computed.
void lista_celdaSetCadenaU(Lista_t* lista, uint32_t fila, uint32_t columna, const WCHAR* texto)
{
    if (lista != nullptr)
        lista->calculada = {fila, columna, vk_qstring(texto)};
}

void lista_celdaSetDouble(Lista_t* lista, uint32_t fila, uint32_t columna, double valor)
{
    if (lista != nullptr)
        lista->calculada = {fila, columna, valor};
}

// Stores a true bool and not the qzbool, so the value keeps its type inside the slot.
void lista_celdaSetBool(Lista_t* lista, uint32_t fila, uint32_t columna, qzbool valor)
{
    if (lista != nullptr)
        lista->calculada = {fila, columna, valor == CIERTO};
}

namespace {

// Prefers the value in `externa`, but only if it was left for exactly this row and column; for any
// other cell it asks the list. A null list gives an invalid QVariant, which the getters below turn
// into empty text, 0 or FALSO.
QVariant valor_externo(Lista_t* lista, uint32_t fila, uint32_t columna)
{
    if (lista == nullptr)
        return {};
    if (lista->externa.fila == fila && lista->externa.columna == columna)
        return lista->externa.valor;
    return lista->valor_celda(fila, columna);
}

} // namespace

// Returns a string copied from the local `t`, so it outlives the call and is the caller's to
// release.
WCHAR* lista_getCadenaExt_u(Lista_t* lista, uint32_t fila, uint32_t columna)
{
    const std::u16string t = valor_externo(lista, fila, columna).toString().toStdU16String();
    return widestr_nousar_copia(t.c_str(), vk_modulo, __LINE__);
}

// A value that is not a number converts to 0, which cannot be told apart from a real zero.
double lista_getValorExtDouble(Lista_t* lista, uint32_t fila, uint32_t columna)
{
    return valor_externo(lista, fila, columna).toDouble();
}

qzbool lista_getValorExtBool(Lista_t* lista, uint32_t fila, uint32_t columna)
{
    return valor_externo(lista, fila, columna).toBool() ? CIERTO : FALSO;
}

// A null column is ignored without a report, as in the three setters that follow.
void lista_columnaSetEditable(Columna_t* columna, qzbool editable)
{
    if (columna != nullptr)
        columna->editable = editable == CIERTO;
}

// Works one way: there is no argument to return the column to its usual alignment.
void lista_columnaAlinearIzquierda(Columna_t* columna)
{
    if (columna != nullptr)
        columna->alinea_izquierda = true;
}

void lista_columnaSetTooltip_u(Columna_t* columna, const WCHAR* texto)
{
    if (columna != nullptr)
        columna->tooltip = vk_qstring(texto);
}

void lista_columnaSetAyuda_u(Columna_t* columna, const WCHAR* texto)
{
    if (columna != nullptr)
        columna->ayuda = vk_qstring(texto);
}

// Moves the callback into the column and clears the caller's pointer, so there is one owner. On a
// refused call the callback stays with the caller.
void lista_columnaSetTooltipParaCelda_u(Columna_t* columna, callback_t** callback)
{
    REQUIRE_TEXT(columna != nullptr && callback != nullptr && *callback != nullptr,
                 "(columna) != NULL && (callback) != NULL");
    // The earlier callback is released before its pointer is overwritten, as nothing else here
    // would release it later.
    callback_nousar_destruye(&columna->callback_tooltip);
    columna->callback_tooltip = *callback;
    *callback = nullptr;
}

// Takes over the callback even if the column is null, in which case it is released at once. The
// unnamed number is ignored.
void lista_nousar_columnaColorFondo(Columna_t* columna, qzbool con_color, uint32_t por_defecto, uint32_t,
                                    callback_t** callback, qzbool fila_entera)
{
    if (columna == nullptr) {
        REPORT_TEXT("(columna) != NULL");
        if (callback != nullptr)
            callback_nousar_destruye(callback);
        return;
    }
    columna->con_color = con_color == CIERTO;
    columna->color_defecto = por_defecto;
    columna->fila_entera = fila_entera == CIERTO;
    // Runs whether or not a new callback was given, so a call without one removes the old and
    // leaves the default colour.
    callback_nousar_destruye(&columna->callback_color);
    if (callback != nullptr) {
        columna->callback_color = *callback;
        *callback = nullptr;
    }
}

// Converts narrow text and leaves the rest, including the release of the icon, to
// establece_botones.
void lista_nousar_columnaEstableceBotones(Imagen_t* icono, const char* texto, Columna_t* columna,
                                          vk_lista_boton_visible_t visible, void* dato)
{
    establece_botones(icono, vk_qstring(texto), columna, visible, dato);
}

// Same as the function above, for wide text; the icon is taken over here too.
void lista_nousar_columnaEstableceBotones_u(Imagen_t* icono, const WCHAR* texto, Columna_t* columna,
                                            vk_lista_boton_visible_t visible, void* dato)
{
    establece_botones(icono, vk_qstring(texto), columna, visible, dato);
}

// Takes over the receiver in each case: a suitable one is kept in the column's list, an unsuitable
// one is destroyed. Null is ignored quietly, and calling again adds another receiver rather than
// replacing the first.
void lista_anadeReceptorDeColumna(Columna_t* columna, ReceptorAccion_t* receptor)
{
    if (receptor == nullptr)
        return;
    // Only action receivers are accepted. The type is tested before the receiver is stored, so
    // `receptores` gains no other kind here.
    if (columna == nullptr || receptor->tipo != TipoReceptor::accion) {
        REPORT_TEXT("(columna) != NULL and an action receiver");
        rcp_destruye(&receptor);
        return;
    }
    columna->receptores.emplace_back(receptor);
}
