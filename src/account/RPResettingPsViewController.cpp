/*
 * Sends the new password through the reset call, passing the completion on unchanged.
 */
#include "account/RPResettingPsViewController.h"

void RPResettingPsViewController::sendPassword(const AccountCalls::NewPassword &password,
                                               AccountCalls::Done done) const
{
    AccountCalls::resetPassword(password, std::move(done));
}
