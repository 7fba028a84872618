// The records of the directory tree, shared by its construction and its
// paths.
#pragma once

#include "files/pnlfich_interno.h"
#include "support/memory.h"
#include "support/text.h"

#include "platform/qzardgen.h"

#include <array>

struct EstructuraDeRed;

inline constexpr size_t pnlfich_num_iconos = 16;

/// The icon slots of a tree.
namespace icono {
inline constexpr uint32_t carpeta_abierta = 0;
inline constexpr uint32_t carpeta_cerrada = 1;
inline constexpr uint32_t mi_pc = 2;
inline constexpr uint32_t unidad_1 = 3;
inline constexpr uint32_t unidad_3 = 4;
inline constexpr uint32_t unidad_2 = 5;
inline constexpr uint32_t unidad_4 = 6;
inline constexpr uint32_t unidad_3_bis = 7;
inline constexpr uint32_t entorno_red = 8;
inline constexpr uint32_t red_unidad = 9;
inline constexpr uint32_t red_toda = 10;
inline constexpr uint32_t red_servidor = 11;
inline constexpr uint32_t red_dominio = 12;
inline constexpr uint32_t escritorio = 13;
inline constexpr uint32_t mis_documentos = 14;
inline constexpr uint32_t acceso_rapido = 15;
} // namespace icono

/// One per tree, tied to it; owns the icons, the callback's datum and the
/// program code.
struct ArbolDirectorios_t
{
    ~ArbolDirectorios_t();
    std::array<Imagen_t*, pnlfich_num_iconos> iconos{};
    pnlfich_seleccionado_directorio_t seleccionadoDirectorio = nullptr;
    dato_generico_t dato = nullptr;
    qzbool conservar_vacios = FALSO;
    qzbool mostrar_datos = FALSO;
    vk::OwnedWide codigo_programa;
    qzbool mostrar_ocultos = FALSO;
    pnlfich_filtro_directorio_t filtro = nullptr;
};

/// The datum of every item.
struct DatosItem_t
{
    ~DatosItem_t();
    EstructuraDeRed* red = nullptr;
    uint32_t tipo = pnlfich_item::ninguno;
    /// The item's text is its whole path wherever it sits: folders made as
    /// roots, and drives named by their mount path.
    bool ruta_es_texto = false;
};

VK_TYPE_TAG(ArbolDirectorios_t);
VK_TYPE_TAG(DatosItem_t);

namespace vk::pnlfich {
/// The tree's record, or null.
ArbolDirectorios_t* datos_arbol(Tree_t* tree);
/// The item's datum, or null before it has a kind.
DatosItem_t* datos_item(TreeItem_t* item);
} // namespace vk::pnlfich
