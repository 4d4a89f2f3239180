// The model file as analysed, formatted while the analysis runs: the same
// bytes as model::routput writes, and the same failures.
#include "common/error.hpp"
#include "femsolve/renumbered_file.hpp"
#include "model/write.hpp"
#include "support/files.hpp"
#include "support/grid_model.hpp"

#include <gtest/gtest.h>

#include <string>

namespace fs = std::filesystem;

TEST(RenumberedFile, WritesWhatRoutputWritesAndFailsAsItFails) {
    testing_support::TempDir dir;
    const model::Model plate = testing_support::grid_model(150, 60, 15.0, 6.0, -1.0, 4);
    model::Model wide = plate; // a restraint flag too wide for its five columns: the wide layout
    wide.nco[0].fx = 123456;
    model::Model refused = plate; // a flag too wide even for the wide layout's ten columns
    refused.nco[0].fx = -2000000000;
    struct Case {
        const model::Model* m;
        bool start;   // formatted on its thread, or all of it by write
        bool refuses; // the writers refuse the model
    };
    for (const Case& c : {Case{&plate, true, false}, Case{&plate, false, false},
                          Case{&wide, true, false}, Case{&refused, true, true}}) {
        const std::string mine = (dir / "mine.dat").string(), ref = (dir / "ref.dat").string();
        std::string expected_error, error;
        try {
            model::routput(*c.m, ref);
        } catch (const common::Error& e) {
            expected_error = e.what();
        }
        try {
            femsolve::RenumberedFile file;
            if (c.start) file.start(*c.m);
            file.write(*c.m, mine);
        } catch (const common::Error& e) {
            error = e.what();
        }
        EXPECT_EQ(error, expected_error);
        EXPECT_EQ(!expected_error.empty(), c.refuses) << expected_error;
        EXPECT_EQ(fs::exists(mine), fs::exists(ref)); // a refused field creates no file
        if (fs::exists(ref)) {
            EXPECT_TRUE(testing_support::read_file(mine) == testing_support::read_file(ref));
        }
        fs::remove(mine);
        fs::remove(ref);
    }
}

TEST(RenumberedFile, ARunThatFailsBeforeTheWriteLeavesNoFile) {
    testing_support::TempDir dir;
    const model::Model plate = testing_support::grid_model(40, 20, 4.0, 2.0);
    {
        femsolve::RenumberedFile file;
        file.start(plate);
    }
    EXPECT_TRUE(fs::is_empty(dir.path));
}
