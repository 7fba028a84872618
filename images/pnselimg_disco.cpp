// The choice of an image file from disk through the system's file dialog,
// with a filter per kind of image, and the folder it remembers.
#include "images/pnselimg_interno.h"
#include "resources/messages.h"
#include "support/check.h"
#include "support/message.h"
#include "support/text.h"

#include "platform/finora.h"
#include "platform/qzardir.h"
#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/ficheros.h"
#include "platform/velkit/imagen.h"

#include <array>
#include <string>

using namespace vk::pnselimg;

// Lets the user pick an image file in the system's dialog. One entry point returns just the path;
// the other also loads the file, checks that it is a real picture and returns a record. Both go
// through `dialogo_fichero`, which builds the filters from the table of kinds. The folder
// remembered for the process is used and updated only by the entry point that loads.
VK_MODULO("pnselimg (VORMIKA.DLL)")

namespace {

VK_MESSAGE(msg_pnselimg_fichero_corrupto, "pnselimg.msg", 4, 138929,
           {.es = u"El archivo de imagen está corrupto y no es válido.",
            .en = u"The image file is damaged and not valid."})
VK_MESSAGE(msg_pnselimg_bitmap, "pnselimg.msg", 43, 138930, {.es = u"Mapa de bits", .en = u"Bitmap"})
VK_MESSAGE(msg_pnselimg_cursor, "pnselimg.msg", 81, 138931, {.es = u"Cursor de ratón", .en = u"Mouse cursor"})
VK_MESSAGE(msg_pnselimg_jpeg, "pnselimg.msg", 119, 138932, {.es = u"Imagen JPEG", .en = u"JPEG image"})
VK_MESSAGE(msg_pnselimg_wmf, "pnselimg.msg", 157, 138933, {.es = u"Windows Meta File", .en = u"Windows Metafile"})
VK_MESSAGE(msg_pnselimg_emf, "pnselimg.msg", 195, 138934, {.es = u"Enhanced Meta File", .en = u"Enhanced Metafile"})
VK_MESSAGE(msg_pnselimg_pcx, "pnselimg.msg", 233, 138935, {.es = u"Archivo del Paintbrush", .en = u"Paintbrush file"})
VK_MESSAGE(msg_pnselimg_icono, "pnselimg.msg", 271, 70524, {.es = u"Icono", .en = u"Icon"})
VK_MESSAGE(msg_pnselimg_titulo, "pnselimg.msg", 311, 138937,
           {.es = u"Selecciona una imagen.", .en = u"Select an image."})
VK_MESSAGE(msg_pnselimg_no_es_imagen, "pnselimg.msg", 387, 138939,
           {.es = u"No es un archivo de imagen válido.", .en = u"Not a valid image file."})
VK_MESSAGE(msg_pnselimg_png, "pnselimg.msg", 491, 0,
           {.es = u"Portable Network Graphics", .en = u"Portable Network Graphics"})

struct TipoImagen
{
    uint32_t tipo;
    const WCHAR* patron;
    vk_func_mensaje_t nombre;
};

// Searched by `tipo`, so the order of the rows is free; the dialog follows `orden_filtros`
// instead. A pattern may list several endings separated by semicolons, as the JPEG one does.
constexpr std::array<TipoImagen, vk_tipo_imagen::num_tipos> tipos = {{
    {vk_tipo_imagen::ico, u"*.ico", msg_pnselimg_icono},
    {vk_tipo_imagen::bmp, u"*.bmp", msg_pnselimg_bitmap},
    {vk_tipo_imagen::cur, u"*.cur", msg_pnselimg_cursor},
    {vk_tipo_imagen::jpeg, u"*.jpeg;*.jpg", msg_pnselimg_jpeg},
    {vk_tipo_imagen::wmf, u"*.wmf", msg_pnselimg_wmf},
    {vk_tipo_imagen::emf, u"*.emf", msg_pnselimg_emf},
    {vk_tipo_imagen::pcx, u"*.pcx", msg_pnselimg_pcx},
    {vk_tipo_imagen::png, u"*.png", msg_pnselimg_png},
}};

/// The order of the kinds in the dialog's filters.
constexpr std::array<uint32_t, vk_tipo_imagen::num_tipos> orden_filtros = {
    vk_tipo_imagen::ico, vk_tipo_imagen::bmp, vk_tipo_imagen::cur, vk_tipo_imagen::jpeg,
    vk_tipo_imagen::png, vk_tipo_imagen::wmf, vk_tipo_imagen::emf, vk_tipo_imagen::pcx};

// Start of the remembered folder, before a first choice replaces it; the constant below serves the
// path chooser when it has no current file.
constexpr const WCHAR* primera_carpeta = u"C:\\";
constexpr const WCHAR* carpeta_sin_fichero = u"c:\\";

namespace respuesta_dialogo {
constexpr uint32_t sin_fichero = 0;
constexpr uint32_t con_fichero = 1;
} // namespace respuesta_dialogo

// Gives null, after a report, for a kind without a row. `dialogo_fichero` uses the result
// unchecked, so each kind in `orden_filtros` needs its row in `tipos`.
const TipoImagen* tipo_de(uint32_t tipo)
{
    for (const TipoImagen& t : tipos)
        if (t.tipo == tipo)
            return &t;
    REPORT_UNHANDLED();
    return nullptr;
}

// The folder the chooser opens in, for the life of the process.
std::u16string* carpeta_recordada = nullptr;

// Runs at exit. The null it leaves is also the mark for a folder not yet created.
void libera_carpeta_recordada()
{
    delete carpeta_recordada;
    carpeta_recordada = nullptr;
}

// The dialog's answer: a new path, or null.
WCHAR* dialogo_fichero(Dialogo_t* padre, const WCHAR* carpeta, const WCHAR* nombre)
{
    std::u16string todos;
    // Joins the patterns for the first filter, which accepts all kinds at once:
    // `*.ico;*.bmp;*.cur;*.jpeg;*.jpg;*.png;*.wmf;*.emf;*.pcx`. The test for empty keeps a
    // semicolon from leading the list.
    for (uint32_t t : orden_filtros) {
        if (!todos.empty())
            todos += u';';
        todos += tipo_de(t)->patron;
    }
    vk::OwnedWide descripcion{vk::copy_or_null(nousar_original_u(msg_entorno_imagenes))};
    vk::OwnedWide patron{vk::copy_or_null(todos.c_str())};
    FiltroFicheros_t* filtros = pnlFiW95_CreaFiltro(descripcion, patron);
    // One more filter per kind follows the joint one, in the same order.
    for (uint32_t t : orden_filtros)
        pnlFiW95_AppendFiltro(filtros, nousar_msglocal_original_u(tipo_de(t)->nombre), tipo_de(t)->patron);
    vk::OwnedWide fichero;
    uint32_t filtro = 0;
    const uint32_t respuesta = pnlFiW95_Lanzar_Dialogo_Estandar_de_Ficheros_Simple_Seleccion(
        padre, carpeta, nombre, fichero.out(), nousar_msglocal_original_u(msg_pnselimg_titulo), filtros, 0, 1, 1,
        &filtro);
    // Destroyed before the answer is looked at, so that none of the returns below has to do it.
    pnlFiW95_DestruyeFiltro(&filtros);
    switch (respuesta) {
    case respuesta_dialogo::sin_fichero: return nullptr;
    // This answer must come with a path. `release` passes it to the caller, who has to free it;
    // otherwise it would go with the local owner.
    case respuesta_dialogo::con_fichero: REQUIRE_NOT_NULL_OR(fichero, nullptr); return fichero.release();
    default: REPORT_UNHANDLED(); return nullptr;
    }
}

} // namespace

// Judges by the end of the name alone, ignoring case, and takes the first entry that matches. The
// contents are not read, so a caller that needs a real picture must check further.
uint32_t vk::pnselimg::tipo_por_extension(const WCHAR* path)
{
    for (const vk_extension_imagen_t& e : vk_extensiones_imagen)
        if (widestr_nousar_es_subcadena_final_may_o_min(path, e.final) == CIERTO)
            return e.tipo;
    return VK_NINGUNO;
}

// Opens at the current file's folder with its name filled in. The returned path is the caller's to
// free, or null on cancel; it is not checked to be a picture.
WCHAR* pnselimg_selecciona_nombre_fichero_imagen_disco(Dialogo_t* padre, const WCHAR* fichero_actual)
{
    if (widestr_nousar_hay_texto(fichero_actual) == FALSO)
        return dialogo_fichero(padre, carpeta_sin_fichero, nullptr);
    WCHAR* carpeta = nullptr;
    WCHAR* nombre = nullptr;
    qzardir_directorio_y_nombre_base_fichero_UNICODE(fichero_actual, CIERTO, &carpeta, &nombre);
    // The split hands over two new strings; these owners keep them until the dialog has closed and
    // then free them.
    const vk::OwnedWide c{carpeta}, n{nombre};
    return dialogo_fichero(padre, c, n);
}

// On `CIERTO` the caller owns the record. On `FALSO` there is none to free, and the user has been
// told why unless no file was chosen.
qzbool pnselimg_se_selecciona_imagen_de_disco(Dialogo_t* padre, imagnfic_t** imagen_de_disco)
{
    REQUIRE_NOT_NULL_OR(imagen_de_disco, FALSO);
    *imagen_de_disco = nullptr;
    // The folder is created at the first choice, and its release is registered in the same branch
    // so that it is not registered again at each later one.
    if (carpeta_recordada == nullptr) {
        carpeta_recordada = new std::u16string(primera_carpeta);
        nousar_atexit_anade(&libera_carpeta_recordada);
    }
    const vk::OwnedWide path{dialogo_fichero(padre, carpeta_recordada->c_str(), nullptr)};
    if (path.get() == nullptr)
        return FALSO;
    // Remembered before the file is checked, so even after a rejected file the next dialog opens
    // in that folder.
    const vk::OwnedWide carpeta{qzdir_ruta_acceso_directorio_fichero_UNICODE(path)};
    *carpeta_recordada = carpeta.get();
    const uint32_t tipo = tipo_por_extension(path);
    if (tipo == VK_NINGUNO) {
        dlgavis_informacion_u(padre, nousar_msglocal_original_u(msg_pnselimg_no_es_imagen));
        return FALSO;
    }
    *imagen_de_disco = imagnfic_crea_imagen_de_disco(tipo, path);
    // The ending only suggested a kind; the loaded picture shows whether the file really holds
    // one.
    Imagen_t* imagen = imagnfic_imagen(*imagen_de_disco);
    // The answer is kept in a variable because the picture is destroyed before it is used.
    const bool valida = imagen_esValida(imagen) == CIERTO;
    imagen_destruye_opcional(&imagen);
    if (valida)
        return CIERTO;
    dlgavis_informacion_u(padre, nousar_msglocal_original_u(msg_pnselimg_fichero_corrupto));
    // The record was already stored in the caller's variable, so it has to be destroyed there
    // before reporting failure.
    imagnfic_destruye(imagen_de_disco);
    return FALSO;
}
