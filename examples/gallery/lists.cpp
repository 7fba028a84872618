// The lists page: a table of the application's beams edited through typed
// columns, as an application declares them.
#include "examples/gallery/pages.h"

#include "vormika/lscolgen.h"
#include "vormika/pnlstbt.h"

#include "platform/fundal.h"
#include "platform/glifora2.h"
#include "platform/qzarmem.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <cstddef>
#include <ctime>
#include <new>

namespace {

// Keeps one table of beams for the whole run and shows it in a list whose cells read and write the
// beams through getters and setters. Construction has a fixed sequence: the rows, the column
// declarations, the list itself, then the columns appended to it. Rows also travel as arrays of
// four text fields, the form in which the button bar's callbacks take them and through which new
// rows and copies are made. After OK, the beams are printed from the same `filas` array that was
// given to the list.
enum class Material : uint32_t { hormigon = 1, acero = 2, madera = 4 };

struct Viga
{
    // Owned by the beam: replaced through set_nombre and released in destruye_fila.
    WCHAR* nombre;
    double luz; // metres
    // A Material value (1, 2 or 4) kept as a plain uint32_t, the type that the column's getter and
    // setter exchange.
    uint32_t material;
    qzbool revisada;
    struct tm fecha;
};

// A row of the list: the beam's pointer at a fixed place, as typed columns want.
struct Fila
{
    // Taken from the count of `filas` before the row is appended, so the first beam, added to an
    // empty array, gets 1.
    uint32_t numero;
    Viga* viga;
};

// Shared by the list, the numbering of new rows and the printout. It stays null until
// construye_vigas runs.
ArrPuntero filas = nullptr;
Lista_t* lista = nullptr;
lscolgen_t* columnas[5] = {};

// The column callbacks receive an untyped pointer and take it to be the Viga, not the Fila; the
// offset given in construye makes that hold.
Viga* viga(void* sub)
{
    return static_cast<Viga*>(sub);
}

// Returns a fresh copy, so replacing the beam's name later does not touch the text the caller
// holds.
WCHAR* get_nombre(void* s)
{
    return widestr_nousar_copia(viga(s)->nombre, "gallery", __LINE__);
}
// The old text is released before its pointer is overwritten, and `texto` is copied, so the caller
// keeps ownership of what it passed.
void set_nombre(void* s, const WCHAR* texto)
{
    widestr_nousar_destruye(&viga(s)->nombre, "gallery", __LINE__);
    viga(s)->nombre = widestr_nousar_copia(texto, "gallery", __LINE__);
}
double get_luz(void* s)
{
    return viga(s)->luz;
}
void set_luz(void* s, double v)
{
    viga(s)->luz = v;
}
uint32_t get_material(void* s)
{
    return viga(s)->material;
}
void set_material(void* s, uint32_t v)
{
    viga(s)->material = v;
}
// Gives string literals, which must not be freed. The same words are the column's text and the
// spreadsheet field, so changing one also changes what escribe_campos recognises.
const WCHAR* texto_material(uint32_t v)
{
    switch (static_cast<Material>(v)) {
    case Material::hormigon: return u"Concrete";
    case Material::acero: return u"Steel";
    case Material::madera: return u"Timber";
    }
    return u"";
}
qzbool get_revisada(void* s)
{
    return viga(s)->revisada;
}
void set_revisada(void* s, qzbool v)
{
    viga(s)->revisada = v;
}
// Hands out the beam's own tm, not a copy: a write through the pointer changes the beam, and the
// date column is declared without a setter.
struct tm* get_fecha(void* s)
{
    return &viga(s)->fecha;
}

void anade(const char16_t* nombre, double luz, Material material, qzbool revisada, int dia, int mes)
{
    // Built in memory from the library's allocator because destruye_fila gives it back with
    // qzarspy_nousar_free_pp, not delete. The empty braces zero the fields that are not set below.
    auto* v = new (qzarspy_nousar_malloc(sizeof(Viga))) Viga{};
    v->nombre = widestr_nousar_copia(nombre, "gallery", __LINE__);
    v->luz = luz;
    v->material = static_cast<uint32_t>(material);
    v->revisada = revisada;
    // struct tm counts years from 1900 and months from 0: 125 is 2025, and month 3 of B-101 is
    // stored as 2.
    v->fecha.tm_year = 125;
    v->fecha.tm_mon = mes - 1;
    v->fecha.tm_mday = dia;
    auto* f = new (qzarspy_nousar_malloc(sizeof(Fila))) Fila{arr_NumElemsPuntero(filas) + 1, v};
    arr_AppendPunteroConTipo(filas, f);
}

void construye_vigas()
{
    // Building the page again keeps the existing rows, with the edits they carry, instead of
    // adding the four beams a second time.
    if (filas != nullptr)
        return;
    filas = arr_CreaPunteroConTipo(0, lscolgen_tipo_fila);
    anade(u"B-101", 6.0, Material::hormigon, CIERTO, 12, 3);
    anade(u"B-102", 4.5, Material::acero, FALSO, 2, 4);
    anade(u"B-201", 7.25, Material::madera, FALSO, 28, 2);
    anade(u"B-202", 5.4, Material::hormigon, CIERTO, 9, 5);
}

void declara_columnas()
{
    // The five columns are created together here, so the first one tells whether all of them
    // exist.
    if (columnas[0] != nullptr)
        return;
    columnas[0] = lscolgen_nousar_crea_columna_CADENA_u(u"Beam", u"The beam's mark on the drawings", &get_nombre,
                                                        &set_nombre, nullptr, CIERTO);
    columnas[1] = lscolgen_nousar_crea_columna_DOUBLE_u(u"Span", nullptr, 0.5, 40.0, 0.01, vk_unidad::metros, &get_luz,
                                                        &set_luz, nullptr, nullptr);
    lscolgen_set_unidades_en_cabecera(columnas[1]);
    ArrULong valores = arr_CreaULong(3);
    arr_SetULong(valores, 0, static_cast<uint32_t>(Material::hormigon));
    arr_SetULong(valores, 1, static_cast<uint32_t>(Material::acero));
    arr_SetULong(valores, 2, static_cast<uint32_t>(Material::madera));
    columnas[2] = lscolgen_nousar_crea_columna_POPUP_ENUM_u(u"Material", nullptr, valores, &get_material, &set_material,
                                                            nullptr, &texto_material);
    arr_DestruyeULong(&valores);
    columnas[3] =
        lscolgen_nousar_crea_columna_BOOL_u(u"Checked", nullptr, &get_revisada, &set_revisada, nullptr, nullptr);
    columnas[4] = lscolgen_nousar_crea_columna_CBFECHA_u(u"Date", nullptr, &get_fecha);
}

// Rows to and from a spreadsheet: beam, span in metres, material, checked.
ArrCADENA_u a_campos(void* fila)
{
    const Viga* v = static_cast<Fila*>(fila)->viga;
    ArrCADENA_u campos = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(campos, v->nombre);
    WCHAR* luz = copiaforu_nousar_formatea(u"%.2f", v->luz);
    arr_AppendCADENA_u(campos, luz);
    // The array must hold its own copy of the text by now, since this one is freed before the
    // fields are returned.
    widestr_nousar_destruye(&luz, "gallery", __LINE__);
    arr_AppendCADENA_u(campos, texto_material(v->material));
    arr_AppendCADENA_u(campos, v->revisada == CIERTO ? u"yes" : u"no");
    return campos;
}
// Lets a row with too few fields through: a position past the end reads as empty text instead of
// going out of bounds.
const WCHAR* campo(ArrCADENA_u campos, uint32_t i)
{
    return i < arr_NumElemsCADENA_u(campos) ? arr_GetCADENA_u(campos, i) : u"";
}
// Reads by position what a_campos wrote: 0 name, 1 span, 2 material, 3 checked. Name and check
// mark are always overwritten, while an unknown material or a span of 0 leaves the beam's previous
// value.
void escribe_campos(ArrCADENA_u campos, Viga* v)
{
    set_nombre(v, campo(campos, 0));
    const double luz = widestr_nousar_atof(campo(campos, 1));
    if (luz > 0)
        v->luz = luz;
    for (Material m : {Material::hormigon, Material::acero, Material::madera})
        if (widestr_iguales(campo(campos, 2), texto_material(static_cast<uint32_t>(m))) == CIERTO)
            v->material = static_cast<uint32_t>(m);
    v->revisada = widestr_iguales(campo(campos, 3), u"yes") == CIERTO ? CIERTO : FALSO;
}
void* de_campos(ArrCADENA_u campos)
{
    auto* v = new (qzarspy_nousar_malloc(sizeof(Viga))) Viga{};
    // Defaults go in before the fields are read, so whatever escribe_campos does not accept falls
    // back to 5 m and concrete.
    v->luz = 5.0;
    v->material = static_cast<uint32_t>(Material::hormigon);
    v->fecha.tm_year = 125;
    v->fecha.tm_mday = 1;
    escribe_campos(campos, v);
    // The row is numbered but not appended to `filas`; that is left to the caller.
    return new (qzarspy_nousar_malloc(sizeof(Fila))) Fila{arr_NumElemsPuntero(filas) + 1, v};
}
void actualiza(ArrCADENA_u campos, void* fila)
{
    escribe_campos(campos, static_cast<Fila*>(fila)->viga);
}
void* fila_nueva()
{
    ArrCADENA_u campos = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(campos, u"B-new");
    void* fila = de_campos(campos);
    arr_DestruyeCADENA_u(&campos);
    return fila;
}
// Passing through text fields gives the copy its own Viga and name, so destroying one row leaves
// the other intact.
void* copia_fila(const void* fila)
{
    ArrCADENA_u campos = a_campos(const_cast<void*>(fila));
    void* copia = de_campos(campos);
    arr_DestruyeCADENA_u(&campos);
    return copia;
}
// Frees from the inside out: the name and the Viga are reached through the Fila, which therefore
// goes last.
void destruye_fila(void** fila)
{
    auto* f = static_cast<Fila*>(*fila);
    widestr_nousar_destruye(&f->viga->nombre, "gallery", __LINE__);
    void* v = f->viga;
    qzarspy_nousar_free_pp(&v, sizeof(Viga));
    qzarspy_nousar_free_pp(fila, sizeof(Fila));
}
void editar(Lista_t* l, Dialogo_t* dialogo)
{
    // Needs a selected row, because the index goes straight into the lookup.
    const Viga* v = static_cast<Fila*>(lista_filaObtener2(l, lista_getIndiceSeleccionado(l), lscolgen_tipo_fila))->viga;
    WCHAR* texto = copiaforu_nousar_formatea(u"%s spans %.2f m.", v->nombre, v->luz);
    dlgavis_informacion_u(dialogo, texto);
    widestr_nousar_destruye(&texto, "gallery", __LINE__);
}

Panel_t* construye()
{
    construye_vigas();
    declara_columnas();
    // Stores the new list in `lista` through its address, so the columns can be appended only
    // after this call.
    lista_nousar_crea("lista", filas, &fila_nueva, sizeof(Fila), lscolgen_tipo_fila, 560, 160,
                      vk_seleccion_lista::varias_filas, &copia_fila, &destruye_fila, nullptr, CIERTO, nullptr, &lista,
                      CIERTO);
    // The offset tells the column where the Viga pointer lies inside a Fila.
    for (lscolgen_t* columna : columnas)
        lscolgen_nousar_append_columna(columna, lista, offsetof(Fila, viga), nullptr);
    lista_reorganizaColumnas(lista);
    return pnlstbt_nousar_creaListaBotonesSinDato("vigas", lista, lscolgen_tipo_fila, &a_campos, &de_campos, &actualiza,
                                                  nullptr, CIERTO, nullptr, CIERTO, nullptr, CIERTO, &editar, CIERTO,
                                                  nullptr, CIERTO, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                  nullptr, nullptr, FALSO, CIERTO, CIERTO);
}

void tras_aceptar()
{
    for (uint32_t i = 0; i < arr_NumElemsPuntero(filas); ++i) {
        const Viga* v = static_cast<Fila*>(arr_GetPunteroConTipo(filas, i))->viga;
        // The converted name is a separate buffer, released on every turn; a null result is
        // printed as empty text.
        char* nombre = glifora2_UNICODE_a_ANSI(v->nombre);
        gallery_printf("%s span=%.2f material=%u checked=%u date=%02d/%02d/%04d\n", nombre != nullptr ? nombre : "",
                       v->luz, v->material, static_cast<unsigned>(v->revisada), v->fecha.tm_mday, v->fecha.tm_mon + 1,
                       v->fecha.tm_year + 1900);
        glifora2_destruye_ANSI(&nombre);
    }
}

const GalleryRegistration registro({.nombre = "lists",
                                    .descripcion = "Lists",
                                    .resumen = "A table of beams edited through typed columns and its toolbar",
                                    .construye = construye,
                                    .tras_aceptar = tras_aceptar});

} // namespace
