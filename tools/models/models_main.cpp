// Writes every model of the game into the resource folder given as the one
// argument. The models are built from fixed numbers, so every run writes the
// same files. A model the ".x" writer refuses fails the build with its reason.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/common/generator_main.h"
#include "tools/models/models.h"

namespace {

struct ModelsFile {
  std::string name;
  ModelMeshes (*build)();
};

// Every model file with its builder.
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

std::vector<GeneratedFile> MakeModels() {
  std::vector<GeneratedFile> out;
  for (const ModelsFile& f : ModelsAllFiles()) {
    std::string error;
    std::string text = XfileEncode(f.build(), &error);
    if (text.empty()) {
      std::fprintf(stderr, "gen_models: %s: %s\n", f.name.c_str(), error.c_str());
      std::exit(1);
    }
    out.push_back({f.name, std::vector<uint8_t>(text.begin(), text.end())});
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) { return GeneratorMain(argc, argv, "gen_models", MakeModels); }
