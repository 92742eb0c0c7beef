// Stands for the camera's program in the tests: it copies the fixture
// photo to every path it is given and exits 0, as the real program writes
// the picture it takes to each file named on its command line.

#include <filesystem>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::error_code error;
    std::filesystem::copy_file(KANTOVA_FIXTURE_JPEG, argv[i], std::filesystem::copy_options::overwrite_existing,
                               error);
    if (error) return 2;
  }
  return 0;
}
