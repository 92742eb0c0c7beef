#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// The Gómez family's shared automatic-debit means: Laura (41) and Tomás
/// (42) pay with the same Visa card, debited from the holder's account 2 at
/// the Nación bank; Tomás's contract leaves the holder text empty, so his
/// own name stands for it. And a second schedule row, Thursdays, for the gym
/// programme of contract 4.
void loadContractMeansProgrammesDemo(db::Connection& connection);

}  // namespace kantova::dictionary
