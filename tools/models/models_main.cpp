// Writes every model of the game into the resource folder given as the one
// argument. The models are built from fixed numbers, so every run writes the
// same files.
#include <cstdio>
#include <string>

#include "tools/models/models.h"

std::vector<ModelsFile> ModelsAllFiles() {
  std::vector<ModelsFile> files = {
      {"board1.x", [] { return ModelsBoard(0); }},
      {"board2.x", [] { return ModelsBoard(1); }},
      {"board3.x", [] { return ModelsBoard(2); }},
      {"board4.x", [] { return ModelsBoard(3); }},
      {"board5.x", [] { return ModelsBoard(4); }},
      {"holder.x", ModelsHolder},
      {"cursor.x", ModelsCursor},
      {"thinking.x", ModelsThinking},
      {"thinking2.x", ModelsThinking2},
      {"cur_mp_opp.x", ModelsOpponentCursor},
      {"marker.x", ModelsMarker},
      {"logo.x", ModelsLogo},
      {"title.x", ModelsTitle},
      {"cup.x", ModelsCup},
  };
  // Pieces: "piece<n>.x" high, "_m" medium, "_l" low detail.
  static ModelMeshes (*const pieces[5][3])() = {
      {[] { return ModelsPiece(0, 0); }, [] { return ModelsPiece(0, 1); }, [] { return ModelsPiece(0, 2); }},
      {[] { return ModelsPiece(1, 0); }, [] { return ModelsPiece(1, 1); }, [] { return ModelsPiece(1, 2); }},
      {[] { return ModelsPiece(2, 0); }, [] { return ModelsPiece(2, 1); }, [] { return ModelsPiece(2, 2); }},
      {[] { return ModelsPiece(3, 0); }, [] { return ModelsPiece(3, 1); }, [] { return ModelsPiece(3, 2); }},
      {[] { return ModelsPiece(4, 0); }, [] { return ModelsPiece(4, 1); }, [] { return ModelsPiece(4, 2); }},
  };
  const char* suffix[3] = {"_l", "_m", ""};
  for (int style = 0; style < 5; style++)
    for (int detail = 0; detail < 3; detail++)
      files.push_back({"piece" + std::to_string(style + 1) + suffix[detail] + ".x", pieces[style][detail]});
  return files;
}

int main(int argc, char** argv) {
  // "--stats" after the folder lists each mesh's vertices and triangles.
  const bool stats = argc == 3 && std::string(argv[2]) == "--stats";
  if (argc != 2 && !stats) {
    std::fprintf(stderr, "usage: %s <resource folder> [--stats]\n", argv[0]);
    return 2;
  }
  for (const ModelsFile& f : ModelsAllFiles()) {
    ModelMeshes meshes = f.build();
    if (stats)
      for (size_t i = 0; i < meshes.size(); i++)
        std::printf("%-14s mesh %2zu: %5zu vertices %5zu triangles\n", f.name.c_str(), i, meshes[i].vertices.size(),
                    meshes[i].faces.size());
    std::string error;
    if (!XfileWriteFile(std::string(argv[1]) + "/" + f.name, meshes, &error)) {
      std::fprintf(stderr, "%s: %s\n", f.name.c_str(), error.c_str());
      return 1;
    }
  }
  return 0;
}
