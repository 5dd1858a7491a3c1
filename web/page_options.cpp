/*
 * Fills the page's options through hostkit's table of launch options, which is built once, on the
 * first call.
 */
#include "web/page_options.h"

namespace tumblekin::web {

PageOptions parsePageOptions(const std::vector<std::string>& args) {
    static const std::vector<hostkit::OptionRow<PageOptions>> rows =
        hostkit::launchOptionRows<PageOptions>();
    PageOptions options;
    // A problem is kept with its value if it has one, as "--seed x".
    for (const hostkit::OptionProblem& problem :
         hostkit::readOptions<PageOptions>(rows, args, options))
        options.ignored.push_back(problem.value ? problem.option + " " + *problem.value
                                                : problem.option);
    return options;
}

}  // namespace tumblekin::web
